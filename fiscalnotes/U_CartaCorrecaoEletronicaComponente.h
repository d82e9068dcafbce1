#pragma once
// The correction letters of a company whose documents go through the fiscal component
// (MENSAGEIRO not "M"): the note consulted, the letter sent, exported and printed by the
// component, and e-mailed with its own SMTP sender.
#include "U_CartaCorrecaoEletronica.h"

#include <memory>

class TspdNFe;

class TF_CartaCorrecaoEletronicaComponente : public TCartaCorrecaoEletronica {
public:
  explicit TF_CartaCorrecaoEletronicaComponente(TComponent *AOwner);
  ~TF_CartaCorrecaoEletronicaComponente() override;

  std::unique_ptr<TspdNFe> spdNFe;
  QString v_mensageiro;

  void SetParametroMensageiro(const QString &vparam) override { v_mensageiro = vparam; }
  void consultarNFeManagerEdoc() override;
  // The consult's record as the screen reads it (document id 0 here).
  static void formatarRetornoConsulta(const TRetornoManager &retorno, TRetornoManager &result, double id_documento);
  // "C" a consult, "T" the letter's event.
  void validaRetornoTratado(const TRetornoManager &retSefaz, const QString &tipo);
  static QString descricaoSituacao(const QString &situacao);

  void FormShow(TComponent *Sender) override;
  void B_PrintClick(TComponent *Sender) override;
  void B_FiltroClick(TComponent *Sender) override;

protected:
  TEstadoEnvioCCe &Estado() override;
  QString StatusAutorizado() const override { return "Autorizada"; }
  void Transmite(const QString &chave, const QString &texto, const QString &dataHora, const QString &orgao,
                 int sequencia, const QString &fuso) override;
  QString XmlCarta() override { return xmlCarta; }
  void PreparaEmail() override;
  void EnviaEmail(const QString &endereco) override;

private:
  // The current letter's XML written to the temporary folder; the file's path.
  QString GravaXmlCarta();
  // The letter's PDF, written from its XML, opened in the preview.
  void MostraCarta();
  QString xmlCarta;
};

extern TF_CartaCorrecaoEletronicaComponente *F_CartaCorrecaoEletronicaComponente;
