#pragma once
// The CF-e SAT client: the coupon's fiscal coupon issued, consulted, cancelled and printed
// through the SAT manager program of the point of sale's network, which answers the
// document manager's paths on its own address (the point of sale's SAT_IP and SAT_PORTA).
// Replies are records whose fields are separated by the point-of-sale parameters'
// SAT_DELIMITADOR.
//
// The cookie the SAT manager asks for ("ManagerAPIWeb=cnpj=…&grupo=…&usuario=…&senha=…;")
// is a deployment setting: section [SAT] of "SAT.ini" in the program's folder, keys CNPJ,
// Grupo, Usuario and Senha. It is sent with every request and appears in no message.
#include "C_Form5.h"
#include "DBTables.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

#include <stdexcept>

class TRichEdit;

// The SAT manager does not know the coupon.
class TRegistroNaoEncontrado : public Exception {
public:
  explicit TRegistroNaoEncontrado(const QString &mensagem) : Exception(mensagem) {}
};

// Never shown: the queries, the wire and the text routines that every TSAT shares. One
// exists at a time (F_SAT), made by the first TSAT that finds none and freed by TSAT's
// destructor.
class TF_SAT : public TForm {
public:
  explicit TF_SAT(TComponent *AOwner);

  // The coupon's SAT settings (parameter id_cupom); the same statement on both connections.
  TQuery *Q_PDV_CUPOM, *Q_PDV_CUPOM_DBE;
  // A point of sale's SAT settings (parameter sequencial_pdv).
  TQuery *Q_PARAMETRO_PDV;
  // The CF-e TX2: header, items and payments of the coupon (parameter id_cupom); each
  // ends with the column FIM, which is not written.
  TQuery *Q_TagsSAT, *Q_TagsSatItem, *Q_TagsRecebCupom;
  TConexaoManagerEdoc IdHTTP1;

  // Appends "NAME=value" per column of the current row up to FIM: the name in upper case,
  // the value folded, its lines joined and trimmed; a null column writes nothing.
  void GerarTags(QStringList &arquivo, TDataSet *Q_Tags);
  // Accented letters to plain ones, "º" and "ª" to "."; everything else unchanged.
  static QString ReplaceCaracteres(const QString &value);
  // Points every query at the connection.
  void usarConexao(TDatabase *conexao);
};
extern TF_SAT *F_SAT;

// The SAT client of one coupon (or, for printing, of one point of sale).
class TSAT {
public:
  // The coupon's settings read on the connection (the point of sale's own, or Data_Base)
  // and checked: the first missing one raises its message.
  TSAT(double id_cupom, TDatabase *conexao);
  // Only what printing needs, read on the connection.
  TSAT(double sequencialPDV, TDatabase *conexao, bool);
  ~TSAT();
  TSAT(const TSAT &) = delete;
  TSAT &operator=(const TSAT &) = delete;

  // Builds, sends, consults and prints; every failure as "Ocorreu um erro ao enviar o CF-e…".
  // rCFe is a coupon record of either manager (its id_NFCe and its text NFCe are used).
  template <class TNFCe>
  TRetornoManager enviarCFESat(int vExisteCST900, TNFCe &rCFe, TDataSet *q_Parametros, TRichEdit *mmFita) {
    return enviarCFESat(vExisteCST900, rCFe.id_NFCe, rCFe.NFCe, q_Parametros, mmFita);
  }
  template <class TNFCe>
  void GerarTX2Sat(int vExisteCST900, TNFCe &rCFe, TDataSet *q_Parametros, TRichEdit *mmFita) {
    GerarTX2Sat(vExisteCST900, rCFe.id_NFCe, rCFe.NFCe, q_Parametros, mmFita);
  }
  TRetornoManager enviarCFESat(int vExisteCST900, double id_NFCe, QStringList &NFCe, TDataSet *q_Parametros,
                               TRichEdit *mmFita);
  // The text "Formato=tx2" … "SALVAR"; q_Parametros (the point-of-sale parameters) may be
  // null, and then no printer line is written.
  void GerarTX2Sat(int vExisteCST900, double id_NFCe, QStringList &NFCe, TDataSet *q_Parametros, TRichEdit *mmFita);
  // The coupon as the SAT manager has it; writes situation, key, number and series to the
  // coupon when its situation changes. TRegistroNaoEncontrado when it does not know it.
  TRetornoManager ConsultarCFeSAT();
  // The coupon row is not touched; situacao "C" when the SAT manager cancelled it.
  TRetornoManager CancelarCFESAT(const QString &Chave_Acesso, const QString &justificativa);
  // "E": the SAT manager prints (its reply). Otherwise its PDF, fetched only from the SAT
  // manager and only when it is a PDF, goes to the shell's print verb (the address).
  QString ImprimirCFE(const QString &chaveAcesso);

  const QString &Chave() const { return FChave; }
  const QString &Descricao() const { return FDescricao; }
  const QString &NumeroCupom() const { return FNumeroCupom; }
  const QString &Protocolo() const { return FProtocolo; }
  const QString &Delimitador() const { return FDelimitador; }
  const QString &Stat() const { return FStat; }
  const QString &NomeImpressora() const { return FNomeImpressora; }
  const QString &Serie() const { return FSerie; }

private:
  void configurarConexao();
  // Raises the SAT manager's message of an error reply (the text after its first two fields).
  void validarRetorno(const QString &retorno) const;
  QStringList campos(const QString &retorno) const;

  TDatabase *FConexao;
  QString FPortaSat, FIpSat, FSerie, FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat,
      FNumeroCupomConsulta, FDataEmissao, FHoraEmissao, FNomeImpressora, FFormaImpressao;
  double FSequencialPDV = 0;
};
