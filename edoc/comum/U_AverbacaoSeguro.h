#pragma once
// The endorsement of a CT-e, or of its cancellation, at the insurer through the AT&M
// service: the insurer's settings of the CT-e, the call, and the reply as a record.
#include "Graphics.h"

#include <QString>

#include <functional>

class TButton;
class TComponent;
class TForm;
class TQuery;
class TTabSheet;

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

// "Averbar Seguro" of both managers. The CT-e waiting for an endorsement (of Pendentes, each
// opened) put into key list 1, and Selecionados reopened on them.
TQuery *SelecionaCTeAverbacaoPendente(TQuery *Pendentes, TQuery *Selecionados);
// Each CT-e of the selection endorsed, or its endorsement cancelled when the CT-e is
// cancelled; an answer of the insurer is recorded by Grava and told in the log (green when
// endorsed, red with the insurer's code and text when refused); without service or insurer
// nothing is said.
void AverbaCTes(TQuery *Selecao,
                const std::function<void(const TXMLAverbacao &, bool cancelamento, double idCte)> &Grava,
                const std::function<void(const QString &, TColor)> &Log);
// The "Averbar Seguro" button of a CT-e tab, in a strip at the tab's top (the strip named
// "pnl" + Nome); a click runs Clica.
TButton *CriaBotaoAverbacao(TForm *Form, TTabSheet *Aba, const QString &Nome,
                            const std::function<void(TComponent *)> &Clica);
