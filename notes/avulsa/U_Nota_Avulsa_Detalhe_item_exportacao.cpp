/*
 * Edits the link between an export item and the purchase note its goods came from, and supplies
 * the control layout and checks that another link editor can share. The key arrives from the
 * lookup list or by typing, and both ways end in DBEditnotaExit, which reads the note again and
 * copies its data into the item form's Q_ItemExportacao. List and check use the same
 * NotasCompraComSaldo query, so a note without balance is neither offered nor accepted.
 * ValidaVinculo runs apart from these handlers, before the link is posted.
 */
#include "U_Nota_Avulsa_Detalhe_item_exportacao.h"

#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe.h"
#include "U_Nota_Avulsa_Detalhe_Item.h"

#include "C_PesquisaGlobal5.h"

#include <Dialogs.h>

TF_Nota_Avulsa_Detalhe_item_exportacao *F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;

TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(TF_Nota_Avulsa_Detalhe_Item *AOwner)
    : TF_DetailGrid5(AOwner), item(AOwner) {
  SetName("F_Nota_Avulsa_Detalhe_item_exportacao");
  const TVinculoExportacao v = MontaVinculoExportacao(this, item->DS_ItemExportacao, "Chave Nota de Entrada", "SEQUENCIAL_NOTA_ENTRADA",
                                                      {{"Nota de Entrada", "NOTA_ENTRADA"}, {"Série", "SERIE"},
                                                       {"Data de Entrada", "DATA_ENTRADA"}, {"Fornecedor", "FORNECEDOR"}});
  DBEditRE = v.re;
  DBEditnota = v.nota;
  DBEditqtd = v.quantidade;
  btnNE = v.lupa;
  btnNE->OnClick = [this](TComponent *s) { btnNEClick(s); };
  DBEditnota->OnExit = [this](TComponent *s) { DBEditnotaExit(s); };
}

namespace {
// The purchase notes bought for export that still hold the material: their quantity less
// what issued stand-alone notes and live export orders took from them.
QString NotasCompraComSaldo(qint64 Item, bool SemAsVinculadas) {
  // NVL turns a missing sum into 0: with 100 bought, 30 on issued notes and 20 on orders, the
  // balance is 50. Links of notes not yet issued take nothing, while an order counts in every
  // situation but 'C', null included. The select is wrapped so that the balance can be filtered by
  // its alias and callers can append an AND or an ORDER BY. The first arg fills %1, the second
  // puts the extra condition, or nothing, in %2.
  return QString("SELECT * FROM (SELECT NE.SEQUENCIAL_NOTA_ENTRADA \"Código\", NE.DATA_ENTRADA \"Data Entrada\", NE.ESPECIE \"Espécie\",\n"
                 "  NE.SERIE \"Série\", NE.NOTA_ENTRADA \"Documento\", F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL \"Fornecedor\",\n"
                 "  IE.QUANTIDADE \"Quantidade Compra\", M.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\",\n"
                 "  IE.QUANTIDADE - NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA) FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO X,\n"
                 "      KOVRA_MAT.ITEM_NOTA_SERVICO S, KOVRA_MAT.NOTA_SAIDA NS\n"
                 "    WHERE X.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND X.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
                 "      AND S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
                 "      AND NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'), 0)\n"
                 "  - NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA) FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO E, KOVRA_VEN.ITEM_PEDIDO IP,\n"
                 "      KOVRA_VEN.PEDIDO PE\n"
                 "    WHERE E.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND E.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
                 "      AND IP.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO AND PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
                 "      AND NVL(PE.SITUACAO, ' ') <> 'C'), 0) \"Saldo\"\n"
                 "FROM KOVRA_MAT.NOTA_ENTRADA NE, KOVRA_MAT.ITEM_ENTRADA IE, KOVRA_MAT.FORNECEDOR F, KOVRA_VEN.PRODUTO P,\n"
                 "  KOVRA_MAT.MATERIAL M, KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
                 "WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
                 "  AND P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL AND M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
                 "  AND TRUNC(IE.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)\n"
                 "  AND I.SEQUENCIAL_ITEM_NOTA_SERVICO = %1 AND TRIM(P.CODIGO_PRODUTO) = TO_CHAR(I.CODIGO_PRODUTO)\n%2"
                 ") X WHERE \"Saldo\" > 0")
      .arg(Item)
      .arg(SemAsVinculadas ? QString("  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO L WHERE L.SEQUENCIAL_ITEM_NOTA_SERVICO = %1\n"
                                     "    AND L.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND L.CODIGO_MATERIAL = IE.CODIGO_MATERIAL)\n")
                                 .arg(Item)
                           : QString());
}
}  // namespace

void TF_Nota_Avulsa_Detalhe_item_exportacao::btnNEClick(TComponent *) {
  TQuery *l = item->Q_ItemExportacao;
  // the item is stored before its links, so the lookup reads its product from the row
  QVariant codigo;
  // Passing true leaves out the notes already linked to this item for the same material, so the
  // list does not offer a duplicate.
  F_PesquisaGlobal5->Open(NotasCompraComSaldo(qint64(l->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->AsFloat()), true) +
                              " ORDER BY \"Data Entrada\" DESC",
                          1, codigo);
  if (codigo.isNull()) return;
  l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(codigo);
  // Setting the field from code does not fire the edit's exit event, so the handler is called by
  // hand to check the note and fill its data.
  DBEditnotaExit(DBEditnota);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditnotaExit(TComponent *) {
  TQuery *l = item->Q_ItemExportacao;
  if (l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // Linked notes stay in here, because the key under check may belong to this very link once it is
  // stored; passing true would then refuse it.
  q.SQL()->SetText(NotasCompraComSaldo(qint64(l->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->AsFloat()), false) +
                   " AND \"Código\" = :nota");
  q.ParamByName("nota")->SetValue(l->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  q.Open();
  // RecusaNota leaves by Abort after its message, so the copy below runs only when a row was
  // found.
  if (q.IsEmpty())
    RecusaNota("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!", DBEditnota,
               mtWarning);
  // Pairs of link field and lookup column. QUANTIDADE receives the quantity bought, not the
  // balance: with 100 bought and 50 left it gets 100.
  const std::pair<const char *, const char *> copia[] = {
      {"NOTA_ENTRADA", "Documento"}, {"DATA_ENTRADA", "Data Entrada"}, {"SERIE", "Série"}, {"FORNECEDOR", "Fornecedor"},
      {"QUANTIDADE", "Quantidade Compra"}};
  for (const auto &[campo, coluna] : copia) l->FieldByName(campo)->SetValue(q.FieldByName(coluna)->Value());
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::ValidaVinculo() { ValidaVinculoExportacao(item->Q_ItemExportacao, DBEditRE, DBEditqtd); }

// Stacks the controls with y as the running position: the registration number starts at 48 and the
// key at 90, four texts in two columns take 132 and 174, and the quantity lands at 216. Apart from
// the F3 shortcut, wiring the events is left to the caller.
TVinculoExportacao MontaVinculoExportacao(TF_DetailGrid5 *Form, TDataSource *Fonte, const QString &TituloNota, const QString &CampoNota,
                                          std::initializer_list<std::pair<const char *, const char *>> Textos) {
  Form->SetCaption("Detalhes Serviços Exportação");
  Form->SetBounds(0, 0, 460, 330);
  TVinculoExportacao v;
  int y = 48;
  auto edit = [&](const QString &nome, const QString &titulo, const QString &campo, int w) {
    CriaRotulo(Form, Form, "lbl" + nome, titulo, 12, y, 200);
    auto *e = CreateControl<TDBEdit>(Form, Form, nome);
    e->SetDataSource(Fonte);
    e->SetDataField(campo);
    e->SetBounds(12, y + 16, w, 22);
    y += 42;
    return e;
  };
  v.re = edit("DBEditRE", "Número R.E.", "NUMERO_RE", 160);
  v.nota = edit("DBEditnota", TituloNota, CampoNota, 100);
  v.lupa = CreateControl<TSpeedButton>(Form, Form, "btnNE");
  v.lupa->SetCaption("...");
  v.lupa->SetBounds(114, v.nota->Top(), 22, 22);
  // The button is captured by value because v is a local, gone by the time a key is pressed. F3
  // runs whatever OnClick the caller has set by then.
  v.nota->OnKeyDown = [b = v.lupa](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b->Click();
  };
  int k = 0;
  for (const auto &[titulo, campo] : Textos) {
    const int x = 12 + (k % 2) * 220;
    CriaRotulo(Form, Form, QString("lblTexto%1").arg(k), titulo, x, y, 200);
    auto *t = CreateControl<TDBText>(Form, Form, QString("DBTextVinculo%1").arg(k));
    t->SetDataSource(Fonte);
    t->SetDataField(campo);
    t->SetBounds(x, y + 18, 210, 18);
    if (k % 2 == 1) y += 42;
    ++k;
  }
  // An odd number of texts ends in a half-filled row with y not yet moved; without this step the
  // quantity would be drawn over it.
  if (k % 2 == 1) y += 42;
  v.quantidade = edit("DBEditqtd", "Quantidade Exportada", "QUANTIDADE_EXPORTADA", 120);
  Form->FirstTabField = v.re;
  return v;
}

void ValidaVinculoExportacao(TQuery *Vinculo, TDBEdit *Re, TDBEdit *Quantidade) {
  // Trimming makes a number of blanks alone count as missing.
  if (Vinculo->FieldByName("NUMERO_RE")->AsString().trimmed().isEmpty())
    RecusaNota("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!", Re);
  if (Vinculo->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat() <= 0)
    RecusaNota("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!", Quantidade);
}
