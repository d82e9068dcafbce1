#pragma once
// The routing provider's route-planning service (VisiLog_Rotas_PRO_WSSoap), registered with
// the SOAP runtime while the module loads; nothing in the system calls it. Every argument
// and result is text.
#include <SOAPHTTPClient.h>

namespace U_RoterizacaoVisilogWS {

struct VisiLog_Rotas_PRO_WSSoap {
  static const TInterfaceDef Interface;
};

}  // namespace U_RoterizacaoVisilogWS
