#pragma once
// The correction letters (CC-e) of one authorised NF-e: the list of the letters the tax
// authority registered, a new letter typed, sent, stored with its protocol and e-mailed to
// the recipient, the e-mail sent again, the letter previewed and printed.
// TCartaCorrecaoEletronica holds what both ways of sending share; TF_CartaCorrecaoEletronica
// sends through the document-manager server (MENSAGEIRO "M"),
// TF_CartaCorrecaoEletronicaComponente (its own unit) through the fiscal component.
#include "C_EntryGrid5.h"
#include "U_ControleTipoDocumento.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

// The state of the last send of a screen class, shared by its instances.
struct TEstadoEnvioCCe {
  QString status, mensagem, protocolo, descricao, cStat;
  bool statusEmail = false;
};

class TCartaCorrecaoEletronica : public TF_EntryGrid5, public IImplementsCCe {
public:
  explicit TCartaCorrecaoEletronica(TComponent *AOwner);

  TPanel *pnlNota;
  TDBEdit *edtCodigo, *edtEspecie, *edtSerie, *edtNumero, *edtChave, *edtEmissao, *edtSaida, *edtEntidade, *edtCnpj,
      *edtRazaoSocial, *edtValor;
  TLabel *lblEntidade, *lblSaida;
  TDBGrid *DBGrid1;
  TMenuItem *ReenviarEmail1;
  TQuery *Q_NFe, *Q_buscaEvento, *Q_Parametros, *Q_UsuarioPreferencias, *Q_DadosEmail;
  TDataSource *DS_NFe;

  // The sequence number of the next letter.
  short idEvento = 0;

  void gerenciarCCE(int id_nota_fiscal, short &qtdeCCe) override;
  void enviarCCE(TComponent *Sender) override;
  void enviarCCE(double, QString &, bool &) override {}
  void EnviarXMLCCeDestinatario(bool reenviandoEmail) override;
  void SetParametroMensageiro(const QString &) override {}

  QString getcStat() const { return Estado().cStat; }
  bool getcStatusEmail() const { return Estado().statusEmail; }
  void exibirLog(const QString &texto, TColor cor);
  // The text as the authority takes it: the first "ç"/"Ç" made plain, letters, digits,
  // blanks and the 33 symbols kept, a carriage return two blanks, anything else dropped.
  static QString removeCaracteresEnter(const QString &texto);
  void setaLabelsNotaEntradaSaida(int tipoDocumento);
  void Atualiza_Tela();
  // The server's or the authority's view of the note: sets the status and the message.
  virtual void consultarNFeManagerEdoc() = 0;

  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_Pesquisa_PrincipalClick(TComponent *Sender);
  void MainTableAfterOpen(TDataSet *DataSet) override;

protected:
  virtual TEstadoEnvioCCe &Estado() = 0;
  const TEstadoEnvioCCe &Estado() const { return const_cast<TCartaCorrecaoEletronica *>(this)->Estado(); }
  // "AUTORIZADA" (document manager) or "Autorizada" (component).
  virtual QString StatusAutorizado() const = 0;
  // Hands the letter to the server or the authority; the reply sets the status and the
  // protocol, a rejection its code as the status.
  virtual void Transmite(const QString &chave, const QString &texto, const QString &dataHora, const QString &orgao,
                         int sequencia, const QString &fuso) = 0;
  // What is stored with the letter in its xml column.
  virtual QString XmlCarta() { return {}; }
  // After a letter is committed.
  virtual void RegistrouCarta() {}
  // Before the address loop, and one e-mail of the current letter to one address.
  virtual void PreparaEmail() {}
  virtual void EnviaEmail(const QString &endereco) = 0;
  // The note's company and access key.
  int Empresa() const;
  QString Chave() const;
  // Raises the server's error when the reply carries "EXCEPTION": the text after its
  // second field (or the whole reply without a delimiter).
  static void validaException(const QString &retorno, const QString &delimitador);

private:
  int NotaAtual = 0;
  // Letters whose sequence number the authority refused as repeated (573) are kept, so that
  // no session sends that number again.
  void RegistraSequenciaRecusada(int sequencia);
  int QuantidadeCartas();
};

class TF_CartaCorrecaoEletronica : public TCartaCorrecaoEletronica {
public:
  explicit TF_CartaCorrecaoEletronica(TComponent *AOwner);

  TConexaoManagerEdoc Manager;
  QString Delimitador;
  QString ServerURL() const { return Manager.ServerURL(); }

  // Runs the settings query and configures the server's address, cookie and delimiter.
  void setarParametrosCookie();
  void consultarNFeManagerEdoc() override;
  // Reads a reply: "C" a consult, "T" a transmission.
  void validaRetorno(QString retorno, const QString &tipo);

  void B_PrintClick(TComponent *Sender) override;
  void B_FiltroClick(TComponent *Sender) override;
  // The address of the letter's PDF as the server renders it, downloaded to the temporary
  // folder; the file's path.
  QString BaixaPdfCarta();

protected:
  TEstadoEnvioCCe &Estado() override;
  QString StatusAutorizado() const override { return "AUTORIZADA"; }
  void Transmite(const QString &chave, const QString &texto, const QString &dataHora, const QString &orgao,
                 int sequencia, const QString &fuso) override;
  void RegistrouCarta() override;
  void EnviaEmail(const QString &endereco) override;

private:
  QString ultimoRetorno;
};

extern TF_CartaCorrecaoEletronica *F_CartaCorrecaoEletronica;

// The note of the letter screens; the component's adds the XML of its last letter (xml_cce).
QString SQLNotaCartaCorrecao(bool ComXmlCarta);
