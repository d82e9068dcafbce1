#pragma once
// The endorsement of a CT-e, or of its cancellation, at the insurer through the AT&M
// service: the insurer's settings of the CT-e, the call, and the reply as a record.
#include <QString>

enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// What is sent. retorno: 1 settings found and the web service used, 0 found without it, -1 none.
struct TEnvioAverbacao {
  bool utilizaWebService = false;
  QString usuario, senha, codAtm, xmlCte, xmlCteCancel;
  int retorno = -1;
};

// What came back.
struct TXMLAverbacao {
  QString XML, NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao, ProtocoloAverbacao,
      CodigoErro, ValorEnviado, ValorEsperado, Limite, DescCompletaErro;
  TTipoRetorno tipoRetorno = trAverbado;
};

// The first insurance row of the CT-e that the carrier endorses itself (a normal CT-e,
// responsible 4, endorsement not cancelled) with its insurer's login. The password is a
// secret: it goes only into the request.
TEnvioAverbacao LeConfiguracaoAverbacao(double idCte);
// The reply read into a record: AVERBADO, TESTE, or ERRO (code "001", endorsed before,
// counts as endorsed with the earlier protocol).
TXMLAverbacao LeRetornoAverbacao(const QString &retorno);
// Mode 0 endorses the authorised CT-e, 1 its cancellation. Errors of the database, the
// service and the reply propagate.
TXMLAverbacao EnviaAverbacaoCTe(int modo, double idCte);
