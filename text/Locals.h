// The languages of the game.
#pragma once

enum class Locals : int { Rus = 0, Eng = 1 };
