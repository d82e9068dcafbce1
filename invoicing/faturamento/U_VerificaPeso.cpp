/*
 * Compares the net weight of a truck weighing with the gross weight of the load lists that belong
 * to it, and lets a supervisor release the difference. The screen reads F_Faturamento's weighing
 * queries, which must already be open on the right weighing when it is shown, and it closes two of
 * them when it closes. Showing it computes the difference and the list of load lists, and the
 * release button later hands both to the justification dialog. The form ends with mrOk only when
 * that dialog does.
 */
#include "U_VerificaPeso.h"

#include <DBTables.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>

#include "U_Faturamento.h"
#include "U_PesagemJustificativaDivergenciaCarregamento.h"
#include "U_Verifica_Senha.h"

TF_VerificaPeso *F_VerificaPeso = nullptr;

namespace {

const QString Quilos = "###,###,##0.000";

}  // namespace

TF_VerificaPeso::TF_VerificaPeso(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_VerificaPeso");
  SetCaption(QString::fromUtf8("Verificação de Pesos"));
  SetClientWidth(520);
  SetClientHeight(330);
  auto caixa = [this](const QString &nome, const QString &titulo, int topo, int altura) {
    TGroupBox *g = CreateControl<TGroupBox>(this, this, nome);
    g->SetCaption(titulo);
    g->SetBounds(8, topo, 504, altura);
    return g;
  };
  auto linha = [this](TGroupBox *g, const QString &nome, const QString &titulo, int topo) {
    TLabel *t = CreateControl<TLabel>(this, g, nome + "Titulo");
    t->SetCaption(titulo);
    t->SetBounds(12, topo, 150, 16);
    TLabel *v = CreateControl<TLabel>(this, g, nome);
    v->SetAutoSize(false);
    v->SetBounds(170, topo, 320, 16);
    return v;
  };
  gbPesagem = caixa("gbPesagem", "Pesagem", 44, 80);
  lblPesagem = linha(gbPesagem, "lblPesagem", "Pesagem", 20);
  lblPesoLiquidoPesagem = linha(gbPesagem, "lblPesoLiquidoPesagem", QString::fromUtf8("Peso Líquido"), 38);
  lblPesoBrutoPesagem = linha(gbPesagem, "lblPesoBrutoPesagem", "Peso Bruto", 56);
  gbRomaneios = caixa("gbRomaneios", "Romaneios da Mesma Pesagem", 130, 64);
  lblPesoBrutoRomaneios = linha(gbRomaneios, "lblPesoBrutoRomaneios", "Peso Bruto", 20);
  lblPesoBrutoRomaneios->Font()->SetStyle(fsBold);
  lblRomaneios = linha(gbRomaneios, "lblRomaneios", "Romaneios", 38);
  gbDiferenca = caixa("gbDiferenca", QString::fromUtf8("Diferença"), 200, 80);
  lblDiferencaTitulo = linha(gbDiferenca, "lblDiferencaTitulo", "",  20);
  lblDiferencaTitulo->SetBounds(12, 20, 480, 16);
  lblDiferencaTitulo->SetCaption(QString::fromUtf8("(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)"));
  lblDiferenca = linha(gbDiferenca, "lblDiferenca", "", 44);
  lblDiferenca->SetBounds(12, 44, 480, 20);
  lblDiferenca->Font()->SetColor(clRed);
  lblDiferenca->Font()->SetStyle(fsBold);
  btnLiberarDivergencia = CreateControl<TButton>(this, this, "btnLiberarDivergencia");
  btnLiberarDivergencia->SetCaption(QString::fromUtf8("Liberar Divergência"));
  btnLiberarDivergencia->SetBounds(352, 290, 160, 28);
  btnLiberarDivergencia->OnClick = [this](TComponent *Sender) { btnLiberarDivergenciaClick(Sender); };
  // Both queries belong to F_Faturamento, so after this form closes their fields can't be read
  // until they are opened again.
  OnClose = [](TComponent *, TCloseAction &) {
    F_Faturamento->Q_Pesagem->Close();
    F_Faturamento->Q_PesoRomaneios->Close();
  };
}

void TF_VerificaPeso::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  TDataSet *pesagem = F_Faturamento->Q_Pesagem, *romaneiosPesagem = F_Faturamento->Q_PesoRomaneios;
  const double liquido = pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat();
  const double expedido = romaneiosPesagem->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
  // Positive when the scale shows more than the load lists carry: 12500.000 weighed against
  // 12380.500 listed gives 119.500 kg. The member keeps the value for the release, which doesn't
  // compute it again.
  diferenca = liquido - expedido;

  TQuery lista;
  lista.SetDatabaseName("Data_Base");
  // Besides the load lists tied directly to the weighing, this takes those whose master load list
  // is tied to it, so subordinate lists are named even without an ID_PESAGEM of their own.
  lista.SQL()->SetText(
      "SELECT R.SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO R WHERE R.ID_PESAGEM = :ID_PESAGEM OR "
      "R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT M.SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO M WHERE "
      "M.ID_PESAGEM = :ID_PESAGEM) ORDER BY R.SEQUENCIAL_ROMANEIO");
  lista.ParamByName("ID_PESAGEM")->SetAsFloat(pesagem->FieldByName("ID_PESAGEM")->AsFloat());
  lista.Open();
  QStringList numeros;
  for (lista.First(); !lista.Eof(); lista.Next()) numeros << lista.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  // At most 200 characters are kept, and the label and the justification show this same shortened
  // text.
  romaneios = numeros.join(", ").left(200);

  lblPesagem->SetCaption(pesagem->FieldByName("ID_PESAGEM")->AsString() + " - " +
                         pesagem->FieldByName("DATA_CRIACAO")->AsDateTime().toString("dd/MM/yyyy"));
  lblPesoLiquidoPesagem->SetCaption(FormatFloat(Quilos, liquido) + " kg");
  lblPesoBrutoPesagem->SetCaption(FormatFloat(Quilos, pesagem->FieldByName("PESO_BRUTO")->AsFloat()) + " kg");
  lblPesoBrutoRomaneios->SetCaption(FormatFloat(Quilos, expedido) + " kg");
  lblRomaneios->SetCaption(romaneios);
  lblDiferenca->SetCaption(FormatFloat(Quilos, diferenca) + " kg");
}

void TF_VerificaPeso::btnLiberarDivergenciaClick(TComponent *) {
  if (!btnLiberarDivergencia->Enabled()) return;
  auto senha = std::make_unique<TF_Verifica_Senha>(this);
  senha->ShowModal();
  // A cancelled or failed login leaves Conectou false, and nothing has been changed by then.
  if (!senha->Conectou) return;
  // The name is copied out before the dialog is destroyed, since its Usuario edit goes with it.
  // Trimmed and in capitals, it serves both the right's lookup and the justification.
  const QString supervisor = senha->Usuario->Text().trimmed().toUpper();
  senha.reset();

  TQuery direito;
  direito.SetDatabaseName("Data_Base");
  direito.SQL()->SetText(
      "SELECT F.LIBERA_CARREGAMENTO_DIVERGENTE\r\n  FROM KOVRA_RH.FUNCIONARIO F\r\n WHERE F.USERNAME = :USERNAME");
  direito.ParamByName("USERNAME")->SetAsString(supervisor);
  direito.Open();
  // An unknown user, a null right and any value other than 1 are all refused; a valid password
  // alone isn't enough.
  if (direito.IsEmpty() || direito.FieldByName("LIBERA_CARREGAMENTO_DIVERGENTE")->AsInteger() != 1) {
    MessageDlg(QString::fromUtf8("Usuário sem permissão para Liberar Divergência de Peso!"), mtWarning, {mbOK});
    return;
  }

  TF_Faturamento *f = F_Faturamento;
  const double idPesagem = f->Q_Pesagem->FieldByName("ID_PESAGEM")->AsFloat();
  // Both queries are run again for this weighing, so the expedited total passed on is read at the
  // moment of release, while the difference stays the one computed in FormShow.
  for (TQuery *q : {f->Q_PesoRomaneios, f->Q_PesoTipoFrota}) {
    q->Close();
    q->ParamByName("ID_PESAGEM")->SetAsFloat(idPesagem);
    q->Open();
  }
  auto justificativa = std::make_unique<TF_PesagemJustificativaDivergenciaCarregamento>(this);
  TDadosJustificativa &d = justificativa->dadosJustificativa;
  d.codigoEmpresa = f->Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  d.tipo = 'P';
  d.idPesagem = idPesagem;
  d.pesagem1 = f->Q_Pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat();
  d.pesagem2 = f->Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
  d.diferenca = diferenca;
  d.romaneio = romaneios;
  // A row for the fleet type takes precedence for both limits; without one, both come from the
  // general parameters, so the two sources are never mixed.
  const bool frota = !f->Q_PesoTipoFrota->IsEmpty();
  d.limiteMaior = frota ? f->Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat()
                        : f->Q_Parametros->FieldByName("PESO_MAXIMO_BALANCAO")->AsFloat();
  d.limiteMenor = frota ? f->Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat()
                        : f->Q_Parametros->FieldByName("PESO_MINIMO_BALANCAO")->AsFloat();
  d.usuario = supervisor;
  d.strMensagem = QString::fromUtf8("\"Diferença de peso maior que o limite permitido\"");
  if (justificativa->ShowModal() == mrOk) SetModalResult(mrOk);
}
