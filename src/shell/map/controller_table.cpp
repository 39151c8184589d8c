/*
 * Builds the list of factories from which the level map makes its controllers, indexed directly by
 * level number. LevelMap copies the result when its services bring no table, picks an entry before
 * a load starts and calls it once the package has been read. The entries hold no state, so each
 * call yields a fresh controller that the caller owns.
 */
#include "shell/map/controller_table.h"

#include "engine/agamecontainer.h"
#include "levels/level01/agamecontainer1.h"
#include "levels/level02/agamecontainer2.h"
#include "levels/level03/agamecontainer3.h"
#include "levels/level04/agamecontainer4.h"
#include "levels/level05/level05_data.h"
#include "levels/level06/agamecontainer6.h"
#include "levels/level07/agamecontainer7.h"
#include "levels/level08/agamecontainer8.h"
#include "levels/level09/agamecontainer9.h"
#include "levels/level10/agamecontainer10.h"
#include "levels/level11/agamecontainer11.h"
#include "levels/level12/agamecontainer12.h"
#include "levels/level13/agamecontainer13.h"
#include "levels/level14/agamecontainer14.h"
#include "levels/level15/agamecontainer15.h"
#include "levels/level16/agamecontainer16.h"
#include "levels/level17/agamecontainer17.h"
#include "levels/level18/agamecontainer18.h"
#include "levels/level19/agamecontainer19.h"
#include "levels/level20/agamecontainer20.h"
#include "levels/level21/agamecontainer21.h"
#include "levels/level22/agamecontainer22.h"
#include "levels/level23/agamecontainer23.h"
#include "levels/level24/agamecontainer24.h"
#include "levels/level25/agamecontainer25.h"

namespace shell {

// A level's line switches to its own controller when its content lands.
ControllerTable defaultControllerTable() {
  // The array has 26 slots so that level 25 can be used as an index without subtracting one. A
  // slot that gets no line here stays empty; LevelMap::graphicsLoaded tests for that and shows the
  // loading error instead of calling it.
  ControllerTable t;
  t[1] = [] { return std::make_unique<levels::level01::Agamecontainer1>(); };
  t[2] = [] { return std::make_unique<levels::level02::Agamecontainer2>(); };
  t[3] = [] { return std::make_unique<levels::level03::Agamecontainer3>(); };
  t[4] = [] { return std::make_unique<levels::level04::Agamecontainer4>(); };
  // Level 5 has no controller class of its own: the shared engine controller runs it from the data
  // in levelSpec(). The spec is fetched when the factory is called, not when the table is built.
  t[5] = [] { return std::make_unique<engine::Agamecontainer>(levels::level05::levelSpec()); };
  t[6] = [] { return std::make_unique<levels::level06::Agamecontainer6>(); };
  t[7] = [] { return std::make_unique<levels::level07::Agamecontainer7>(); };
  t[8] = [] { return std::make_unique<levels::level08::Agamecontainer8>(); };
  t[9] = [] { return std::make_unique<levels::level09::Agamecontainer9>(); };
  t[10] = [] { return std::make_unique<levels::level10::Agamecontainer10>(); };
  t[11] = [] { return std::make_unique<levels::level11::Agamecontainer11>(); };
  t[12] = [] { return std::make_unique<levels::level12::Agamecontainer12>(); };
  t[13] = [] { return std::make_unique<levels::level13::Agamecontainer13>(); };
  t[14] = [] { return std::make_unique<levels::level14::Agamecontainer14>(); };
  t[15] = [] { return std::make_unique<levels::level15::Agamecontainer15>(); };
  t[16] = [] { return std::make_unique<levels::level16::Agamecontainer16>(); };
  t[17] = [] { return std::make_unique<levels::level17::Agamecontainer17>(); };
  t[18] = [] { return std::make_unique<levels::level18::Agamecontainer18>(); };
  t[19] = [] { return std::make_unique<levels::level19::Agamecontainer19>(); };
  t[20] = [] { return std::make_unique<levels::level20::Agamecontainer20>(); };
  t[21] = [] { return std::make_unique<levels::level21::Agamecontainer21>(); };
  t[22] = [] { return std::make_unique<levels::level22::Agamecontainer22>(); };
  t[23] = [] { return std::make_unique<levels::level23::Agamecontainer23>(); };
  t[24] = [] { return std::make_unique<levels::level24::Agamecontainer24>(); };
  t[25] = [] { return std::make_unique<levels::level25::Agamecontainer25>(); };
  return t;
}

// The parameter is unnamed because the answer does not depend on it; numbers outside the table,
// such as 0 or 26, also give false.
bool isPlaceholderLevel(int /*level*/) {
  // Every served level has its content now.
  return false;
}

}  // namespace shell
