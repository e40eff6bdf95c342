#pragma once
// The chapters of the tutorial, one for each place that explains itself the first time: the home
// screen, a story match, an endless match and the hero catalog.

enum class TutorialChapterIdEnum : int { Home = 0, Game = 1, Endless = 2, Catalog = 3 };
