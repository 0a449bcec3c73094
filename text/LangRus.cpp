/*
 * Fills the Russian document from the rus column of the shared table.
 */
#include "text/LangRus.h"

#include "text/TextTable.h"

LangRus::LangRus() {
  name = "РУС";
  for (const text::TextRow& row : text::TextTable()) dictionary.emplace(row.key, row.rus);
}
