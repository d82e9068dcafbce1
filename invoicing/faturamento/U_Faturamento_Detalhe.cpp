/*
 * Shows the orders of a load list together with those of its related load lists, and can send an
 * expedited order back to the expedition. Abre loads the rows for a number; FormShow then reads
 * how the plant invoices and decides whether the button exists for the user at all. From there the
 * button follows the current row through the query's AfterScroll. Clicking it clears the order's
 * flag in the database and reopens the list on the same order.
 */
#include "U_Faturamento_Detalhe.h"

#include "U_Faturamento.h"
#include "U_KOVRA.h"

namespace {
// One select per rule of the company's master freight: a master with its
// children, or a child's whole family.
QString SelectPedidos(const QString &romaneios) {
  // The condition is appended to the WHERE, so it has to begin with AND. The parameters table is
  // joined from the outside: a company without a row there gives null, which the callers' nvl
  // turns into rule 0.
  return "SELECT r.sequencial_romaneio, p.numero_pedido, p.sequencial_pedido, "
         "p.ordem_carregamento, p.data_emissao,\n"
         "  p.data_chegada, p.codigo_cliente, c.razao_social "
         "razao_social_cliente, p.codigo_representante,\n"
         "  rep.razao_social razao_social_representante, p.situacao, "
         "p.expedido,\n"
         "  "
         "decode(p.situacao,'A','ABERTO','E','EXPEDIDO','F','FATURADO','CA','"
         "CANCELADO') SITUACAO_PEDIDO\n"
         "FROM kovra_ven.pedido p, kovra_ven.romaneio r, kovra_fin.cliente c, "
         "kovra_fin.representante rep,\n"
         "     kovra_ven.parametros pr\n"
         "WHERE r.sequencial_romaneio = p.sequencial_romaneio AND "
         "c.codigo_cliente(+) = p.codigo_cliente\n"
         "  AND rep.codigo_representante(+) = p.codigo_representante AND "
         "pr.codigo_empresa(+) = r.codigo_empresa\n" +
         romaneios;
}
}  // namespace

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Faturamento_Detalhe");
  SetCaption("Detalhe do Romaneio");
  SetBounds(0, 0, 980, 420);
  SetPosition(poScreenCenter);
  b_volta_expedicao =
      CriaBotao(this, ToolBar1, "b_volta_expedicao", "&Voltar para Expedição", "Continuar Expedição", FamiliaAntiga);
  b_volta_expedicao->SetWidth(170);
  OrganizaToolBar(ToolBar1);
  b_volta_expedicao->Font()->SetStyle(fsBold);
  b_volta_expedicao->Font()->SetColor(clNavy);
  b_volta_expedicao->OnClick = [this](TComponent *s) { b_volta_expedicaoClick(s); };
  Q_Pedido = new TQuery(this);
  Q_Pedido->SetName("Q_Pedido");
  Q_Pedido->SetDatabaseName("Data_Base");
  // The two halves exclude each other by the company's frete_romaneio_mestre, so a load list's
  // orders do not appear twice. Take master 100 with children 101 and 102. Under rule 0, asking
  // for 100 brings the three lists. Under rule 1, asking for 101 first finds its master 100 and so
  // brings the same three lists.
  Q_Pedido->SQL()->SetText("SELECT * FROM (\n" +
                           SelectPedidos("  AND nvl(pr.frete_romaneio_mestre,0) = 0\n"
                                         "  AND nvl(r.sequencial_romaneio_mestre, "
                                         "r.sequencial_romaneio) = :sequencial_romaneio\n") +
                           "UNION ALL\n" +
                           SelectPedidos("  AND nvl(pr.frete_romaneio_mestre,0) = 1\n"
                                         "  AND nvl(r.sequencial_romaneio_mestre, r.sequencial_romaneio) IN\n"
                                         "      (SELECT f.sequencial_romaneio FROM kovra_ven.romaneio f WHERE "
                                         "f.sequencial_romaneio_mestre = :sequencial_romaneio\n"
                                         "       UNION SELECT nvl(m.sequencial_romaneio_mestre, "
                                         "m.sequencial_romaneio) FROM kovra_ven.romaneio m\n"
                                         "        WHERE m.sequencial_romaneio = :sequencial_romaneio)\n") +
                           ") X ORDER BY ordem_carregamento, sequencial_romaneio, "
                           "sequencial_pedido");
  Q_Pedido->AfterScroll = [this](TDataSet *d) { Q_PedidoAfterScroll(d); };
  // A single named statement reused at each click; the order key is its one parameter.
  Q_ContinuarExpedicao = ConsultaNomeada(this, "Q_ContinuarExpedicao",
                                         "BEGIN\n"
                                         "  UPDATE /*PRG #7843*/ KOVRA_VEN.PEDIDO SET EXPEDIDO = 0\n"
                                         "   WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n"
                                         "END;");
  DS_Pedido = new TDataSource(this);
  DS_Pedido->SetDataSet(Q_Pedido);
  DBGrid2 = CreateControl<TDBGrid>(this, this, "DBGrid2");
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetDataSource(DS_Pedido);
  DBGrid2->SetReadOnly(true);
  DBGrid2->TitleFont()->SetStyle(fsBold);
  const std::pair<const char *, const char *> colunas[] = {{"SEQUENCIAL_ROMANEIO", "Romaneio"},
                                                           {"NUMERO_PEDIDO", "Número Pedido"},
                                                           {"ORDEM_CARREGAMENTO", "Sequência"},
                                                           {"DATA_EMISSAO", "Data Emissão"},
                                                           {"DATA_CHEGADA", "Data Chegada"},
                                                           {"CODIGO_CLIENTE", "Cliente"},
                                                           {"RAZAO_SOCIAL_CLIENTE", "Razão Social"},
                                                           {"CODIGO_REPRESENTANTE", "Agente"},
                                                           {"RAZAO_SOCIAL_REPRESENTANTE", "Razão Social"},
                                                           {"SITUACAO_PEDIDO", "Situação"}};
  for (const auto &[campo, titulo] : colunas) {
    TColumn *coluna = DBGrid2->AddColumn(campo, QString::fromUtf8(titulo), 95);
    coluna->Title()->SetAlignment(taCenter);
  }
}

// The query is closed before its parameter changes, so that the reopening reads the rows of the
// new load list.
void TF_Faturamento_Detalhe::Abre(double SequencialRomaneio) {
  Q_Pedido->Close();
  Q_Pedido->ParamByName("sequencial_romaneio")->SetAsFloat(SequencialRomaneio);
  Q_Pedido->Open();
}

void TF_Faturamento_Detalhe::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  v_forma_faturamento = RetornaConfiguracao("forma_faturamento").toString();
  // Visibility is settled before the row check below, because that check returns at once while the
  // button is hidden.
  b_volta_expedicao->SetVisible(v_forma_faturamento == "P");
  Q_PedidoAfterScroll(Q_Pedido);
}

// Runs on each move in the grid and once from FormShow. It needs a current row, since an empty or
// closed query has no order to send back, and an order whose EXPEDIDO flag is set.
void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(TDataSet *) {
  if (!b_volta_expedicao->Visible()) return;
  const bool linha = Q_Pedido->Active() && !Q_Pedido->IsEmpty();
  b_volta_expedicao->SetEnabled(linha && Q_Pedido->FieldByName("SITUACAO")->AsString() != "C" &&
                                Q_Pedido->FieldByName("EXPEDIDO")->AsFloat() != 0);
}

// The block changes only the flag of that order; outside a transaction it commits by itself.
void TF_Faturamento_Detalhe::b_volta_expedicaoClick(TComponent *) {
  // Invoicing has to be undone first. The update below relies on this refusal not returning.
  if (Q_Pedido->FieldByName("SITUACAO")->AsString() == "F")
    RecusaFaturamento("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!",
                      mtInformation);
  // The key is read before the query is closed: it is needed for the update and again to find the
  // order in the reopened list.
  const double pedido = Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  Q_ContinuarExpedicao->ParamByName("sequencial_pedido")->SetAsFloat(pedido);
  Q_ContinuarExpedicao->ExecSQL();
  Q_Pedido->Close();
  Q_Pedido->Open();
  Q_Pedido->Locate("SEQUENCIAL_PEDIDO", pedido);
}
