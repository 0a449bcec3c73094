/*
 * Fills the English document from the eng column of the shared table.
 */
#include "text/LangEng.h"

#include "text/TextTable.h"

LangEng::LangEng() {
  name = "ENG";
  for (const text::TextRow& row : text::TextTable()) dictionary.emplace(row.key, row.eng);
}
