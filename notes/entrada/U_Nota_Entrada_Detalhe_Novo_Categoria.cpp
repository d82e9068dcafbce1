// The category of the incoming invoice: the one field that shapes the screen, the issuer
// kind, the model, species, series and the number a note the company prints will take.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_PesquisaGlobal.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Categoria_Regras.h"
#include "U_Nota_Entrada_Novo.h"

#include <SysUtils.h>

namespace {

// Categories the clerk may use: active, and open to everyone or to this database user.
const char *const CategoriasPermitidas =
    "FROM KOVRA_MAT.Categoria_Nota_Entrada t\n"
    "WHERE t.ATIVA = 1 AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0 OR EXISTS (SELECT 1 FROM\n"
    "  KOVRA_MAT.CATEGORIA_ENTRADA_USUARIO Z WHERE Z.SEQUENCIAL_CATEGORIA_ENTRADA = t.CATEGORIA\n"
    "  AND UPPER(Z.USERNAME) = UPPER(USER)))";

// The numbering's lookups on the screen's queries: the model's defaults by the note's model, the
// next numbers by its company.
class TConsultasNumeracaoTela : public TConsultasNumeracao {
public:
  TConsultasNumeracaoTela(TQuery *EspecieSerie, double Empresa) : especieSerie(EspecieSerie), empresa(Empresa) {}
  std::optional<TEspecieSerie> EspecieSerie() override {
    TQuery *q = especieSerie;
    ReabreDataSet(q);
    if (q->IsEmpty()) return std::nullopt;
    auto v = [q](const char *coluna) { return q->FieldByName(coluna)->Value(); };
    return TEspecieSerie{v("ESPECIE_PADRAO"), v("SERIE_PADRAO"), v("FORMATO_SERIE"), v("SERIE_FORMATADA")};
  }
  QVariant ProximoNumeroDevolucao(const QString &Especie, const QString &Serie) override {
    auto n = NovaConsulta(
        "SELECT GREATEST(NVL((SELECT MAX(NOTA_SAIDA) FROM KOVRA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :EMPRESA\n"
        "                       AND ESPECIE = :ESPECIE AND SERIE = :SERIE), 0),\n"
        "                NVL((SELECT MAX(NOTA_ENTRADA) FROM KOVRA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :EMPRESA\n"
        "                       AND ESPECIE = :ESPECIE AND SERIE = :SERIE AND ORIGEM = 'D'), 0)) + 1 NUMERO FROM DUAL");
    n->ParamByName("EMPRESA")->SetAsFloat(empresa);
    n->ParamByName("ESPECIE")->SetAsString(Especie);
    n->ParamByName("SERIE")->SetAsString(Serie);
    n->Open();
    return n->FieldByName("NUMERO")->Value();
  }
  QVariant ProximoNumeroNFe(const QString &Tipo) override {
    // the number shown is the next one; the save takes it in its transaction
    auto n = NovaConsulta("SELECT KOVRA_MAT.PROXIMO_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO_NOTA) NUMERO_NOTA FROM DUAL");
    n->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    n->ParamByName("TIPO_NOTA")->SetAsString(Tipo);
    n->Open();
    return n->FieldByName("NUMERO_NOTA")->Value();
  }

private:
  TQuery *especieSerie;
  double empresa;
};

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(TComponent *) {
  if (Editando()) {
    Nota("CODIGO_FUNCIONARIO")->Clear();
    Nota("NOME")->Clear();
  }
  if (!DBEdit28->CanFocus()) return;
  DBEdit28->SetFocus();
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(QString("SELECT t.descricao \"Descrição\", t.CATEGORIA \"Código\"\n") +
                                          CategoriasPermitidas + "\nORDER BY 1");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  QVariant escolha;
  F_PesquisaGlobal->Open(escolha);
  Escolhe(DBEdit28, escolha);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TComponent *Sender) {
  const QVariant categoria = Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  const bool inserindo = Inserindo();
  const bool editando = MainTable->State() == dsEdit;
  auto reabreParametros = [this] {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
    Q_Parametros->Open();
  };
  // the company's parameters and what the category says of printing, ICMS transfer and reversal,
  // read even when the note is only shown
  reabreParametros();
  if (auto c = RetornaCampos("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA",
                             "NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, NVL(NOTA_TRANSFERENCIA_ICMS, 0)\n"
                             "NOTA_TRANSFERENCIA_ICMS, NVL(NFE_ESTORNO, 0) NFE_ESTORNO",
                             "CATEGORIA", "", categoria)) {
    v_atualiza_boletim = c->ParamByName("IMPRIME_NOTA_DEVOLUCAO")->AsInteger() == 0;
    NFE_transferenciaICMS = c->ParamByName("NOTA_TRANSFERENCIA_ICMS")->AsFloat();
    NFeEstorno = c->ParamByName("NFE_ESTORNO")->AsFloat();
  }
  if (!inserindo && !editando) return;
  // a category changed (or a new note) names itself, or empties its name when the clerk may not use it
  tbsDocumentosRelacionados->SetTabVisible(false);
  if (inserindo || categoria.toDouble() != v_sequencial_categoria_entrada_old) {
    auto q = NovaConsulta(QString("SELECT t.DESCRICAO, t.NOTA_COMPLEMENTO ") + CategoriasPermitidas +
                          " AND t.CATEGORIA = :CATEGORIA");
    q->ParamByName("CATEGORIA")->SetAsFloat(categoria.toDouble());
    q->Open();
    Nota("NOME_CATEGORIA")->SetValue(q->IsEmpty() ? QVariant(QString()) : QVariant(q->FieldByName("DESCRICAO")->AsString().left(40)));
    Nota("CATEGORIA_NOTA_COMPLEMENTO")->SetValue(q->IsEmpty() ? QVariant() : q->FieldByName("NOTA_COMPLEMENTO")->Value());
  }
  // the category's row with its document model and that model's default series
  auto c = NovaConsulta(
      "SELECT T.*, EF.CODIGO CODIGO_MODELO, EF.DESCRICAO DESCRICAO_MODELO, EF.FORMATO_SERIE,\n"
      "  CASE WHEN EF.FORMATO_SERIE IS NOT NULL THEN LTRIM(TO_CHAR(TO_NUMBER(EF.SERIE_PADRAO), EF.FORMATO_SERIE))\n"
      "       ELSE EF.SERIE_PADRAO END SERIE_PADRAO\n"
      "FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
      "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD EF ON EF.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD\n"
      "WHERE T.CATEGORIA = :CATEGORIA");
  c->ParamByName("CATEGORIA")->SetAsFloat(categoria.toDouble());
  c->Open();
  auto flag = [&c](const char *coluna) { return c->FieldByName(coluna)->AsInteger(); };
  // auxiliary stock quantity only with the M costing method
  vInformarQtdeAuxMovEstoque =
      RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_M" && !c->IsEmpty() ? flag("INFORMAR_QTDE_AUX_MOV_ESTOQUE") : 0;
  if (!c->IsEmpty()) {
    // the switches the rest of the screen reads
    vNFE_Produtor_Rural = flag("NFE_PRODUTOR_RURAL");
    utiliza_registroc100 = flag("EFD_REGISTROC100");
    vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR");
    vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM");
    utilizaQuantidadeCaixa = flag("UTILIZA_QUANTIDADE_CAIXA");
    valida_comissao = flag("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    vNF_Frete = flag("FRETE");
    FsolicitarBoletimOcorrencia = flag("SOLICITAR_BOLETIM_OCORRENCIA");
    v_credito_icms_ativo_permanente = flag("CREDITO_ICMS_ATIVO_PERMANENTE");
    Estoque = flag("ESTOQUE");
    // a new note takes freight, CIAP and maintenance order from its category, and every note
    // the print switch; a new note also its model (its series is the numbering's, below)
    if (inserindo) {
      Nota("EH_FRETE")->SetValue(c->FieldByName("FRETE")->Value());
      Nota("CREDITO_CIAP")->SetValue(c->FieldByName("CREDITO_CIAP")->Value());
      Nota("EXIGE_OS_MNT_APLICACAO_DIRETA")->SetValue(c->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->Value());
    }
    Nota("IMPRIME_NOTA")->SetValue(c->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->Value());
    if (inserindo) {
      Nota("CODIGO_MODELO_DOCUMENTO")->SetValue(c->FieldByName("CODIGO_MODELO")->Value());
      Nota("DESCRICAO_MODELO_DOCUMENTO")->SetValue(c->FieldByName("DESCRICAO_MODELO")->Value());
      Nota("ID_MODELO_DOCUMENTO_EFD")->SetValue(c->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
      v_codigo_modelo_documento_old = c->FieldByName("CODIGO_MODELO")->AsString();
    }
    ExibeChaveAcesso();
    const TCategoriaEntrada categoriaLida = CategoriaEntradaDe(*c);
    const TDecisaoCategoriaEntrada decisao =
        DecideCategoriaEntrada(categoriaLida, {Nota("CODIGO_MODELO_DOCUMENTO")->AsString(), Nota("DATA_ENTRADA")->AsDateTime().date(),
                                               RetornaConfiguracao("INICIO_NOVA_DEV_FINANCEIRA"),
                                               RetornaConfiguracao("UTILIZA_OBJETO_CUSTO_ENTRADA").toInt() == 1});
    auto aplica = [](TControl *x, const TMostra &v) {
      if (v) x->SetVisible(*v);
    };
    // a fixed-asset ICMS credit zeroes and locks the totals and the payables
    const bool livres = decisao.totaisLivres;
    for (TDBEdit *e : {DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10}) {
      e->SetEnabled(livres);
      e->SetColor(livres ? clWindow : clMenu);
      if (!livres) e->Field()->SetAsFloat(0);
    }
    for (TControl *b : std::initializer_list<TControl *>{btnAddTitulo, btnAltTitulo, btnDelTitulo})
      b->SetEnabled(livres && v_credito_icms_ativo_permanente == 0);
    grpInformacoesfisco->SetVisible(decisao.informacoesFisco);
    PnRecepcao->SetVisible(decisao.numeroRecepcao);
    tbsRateioFrete->SetTabVisible(decisao.rateioFrete);
    pnUFDestino->SetVisible(decisao.rateioFrete);
    if (decisao.rateioFrete) {
      ReabreDataSet(Q_UF);
    } else {
      Q_UF->Close();
      Nota("UF_DESTINO")->Clear();
    }
    tbsImpostos->SetTabVisible(decisao.abaImpostos);
    grpImpostos->SetVisible(decisao.grupoImpostos);
    grpOutrosImpostos->SetVisible(decisao.outrosImpostos);
    tbsHistoricoBem->SetTabVisible(decisao.historicoBem);
    tbsInvoices->SetTabVisible(decisao.invoices);
    // the document the note must be tied to: its group shown, the others hidden
    aplica(grpBoletimOcorrencia, decisao.boletimOcorrencia);
    aplica(grpRegraFinanceira, decisao.regraFinanceira);
    aplica(grpOrdemCompra, decisao.ordemCompra);
    aplica(grpOrdemAbastecimento, decisao.ordemAbastecimento);
    aplica(grpContratoDespesa, decisao.contratoDespesa);
    aplica(grpCartaFrete, decisao.cartaFrete);
    aplica(grpOrdemCompraAnimais, decisao.ordemCompraAnimais);
    solicita_boletim_ocorrencia = decisao.solicitaBoletimOcorrencia;
    exige_ordem_abastecimento = decisao.exigeOrdemAbastecimento;
    if (decisao.contratoDespesaAtivo) contrato_despesa = *decisao.contratoDespesaAtivo;
    tbsContabil->SetTabVisible(decisao.contabil);
    // transport: the page with the plate mask, the volumes, the carrier's controls
    tbsTransporte->SetTabVisible(decisao.transporte);
    DBEdit14->SetEditMask(decisao.transporte ? "LLL 0A00" : "");
    PnlQuantVol->SetVisible(decisao.quantidadeVolumes);
    if (decisao.painelTransporte) PnlTransporte->SetVisible(true);
    if (decisao.modalidadesFrete) ReabreDataSet(Q_ModalidadeFrete);
    for (TControl *x : std::initializer_list<TControl *>{lblPlaca, DBEdit14, DBEdit15, lblTransportadora, DBEdit13,
                                                         b_transportadora, dbTransportadora, PnlModalidadeTransporte})
      aplica(x, decisao.controlesTransporte);
    // the issuer: a customer for a return, else a supplier; the other's code cleared
    HabilitaFornecedorOuCliente(decisao.emitenteCliente ? 1 : 0);
    Nota(decisao.emitenteCliente ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE")->Clear();
    // series, species and number: from the parameters' values and the lookups they need
    {
      TNumeracaoEntrada numeracao;
      numeracao.inserindo = inserindo;
      numeracao.fechada = Situacao() == "F";
      numeracao.numeroVazio = Nota("NOTA_ENTRADA")->IsNull();
      numeracao.produtorRural = vNFE_Produtor_Rural == 1;
      numeracao.utilizaNfe = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->utiliza_nfe == 1;
      numeracao.codigoModelo = Nota("CODIGO_MODELO_DOCUMENTO")->AsString();
      numeracao.seriePadraoCategoria = c->FieldByName("SERIE_PADRAO")->Value();
      auto parametro = [this](const char *coluna) { return Q_Parametros->FieldByName(coluna)->Value(); };
      numeracao.controlaNumeracao = Q_Parametros->FieldByName("CONTROLA_NUMERACAO_NOTA")->AsInteger() == 1;
      numeracao.serieMateriaPrima = parametro("SERIE_MATERIA_PRIMA");
      numeracao.especieMateriaPrima = parametro("ESPECIE_MATERIA_PRIMA");
      numeracao.serieDevolucaoSaida = parametro("SERIE_DEVOLUCAO_SAIDA");
      numeracao.especieDevolucaoSaida = parametro("ESPECIE_DEVOLUCAO_SAIDA");
      numeracao.serieProdutorRural = parametro("SERIE_NFE_ENT_PRODUTOR_RURAL");
      numeracao.especieProdutorRural = parametro("ESPECIE_NFE_ENT_PRODUTOR_RURAL");
      TConsultasNumeracaoTela consultas(Q_EspecieSerie, Nota("CODIGO_EMPRESA")->AsFloat());
      const TDecisaoNumeracao n = DecideNumeracaoEntrada(categoriaLida, numeracao, consultas);
      if (n.serie) Nota("SERIE")->SetValue(*n.serie);
      if (n.especie) Nota("ESPECIE")->SetValue(*n.especie);
      if (n.numero) Nota("NOTA_ENTRADA")->SetValue(*n.numero);
      if (n.origem) Nota("ORIGEM")->SetAsString(*n.origem);
      for (TDBEdit *e : {DBEdit2, DBEdit3, DBEdit4, DBEdit_Documento, DBEdit_NumeroComplemento}) e->SetEnabled(n.numeracaoLivre);
    }
    // a complementary note names the note it complements
    for (TControl *x : std::initializer_list<TControl *>{dbNFOrigem, dbSerieNFOrigem, lblNFOrigem, lblSerieNFOrigem, b_NF_Origem})
      x->SetVisible(decisao.complemento);
    if (!decisao.complemento) {
      Nota("NOTA_COMPLEMENTO")->Clear();
      Nota("SERIE_COMPLEMENTO")->Clear();
    }
    tbsDocumentosRelacionados->SetTabVisible(decisao.documentosRelacionados);
    grpRecepcaoFisica->SetVisible(decisao.recepcaoFisica);
    v_nf_importacao_cat108 = decisao.importacaoCat108;
  }
  // the requester panel only with workflow, without a required purchase order or expense contract
  if (!c->IsEmpty() && !c->FieldByName("OBRIGATORIO_ORDEM_COMPRA")->IsNull())
    obriga_ordem_compra = flag("OBRIGATORIO_ORDEM_COMPRA");
  utiliza_workflow = RetornaCampo("KOVRA_GER.GRUPO_WORKFLOW", "NVL(ATIVO, 0)", "ID_TABELA_BASE", "", 1).toInt();
  pnSolicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
  PosicionaCabecalho();
  // commission and freight-settlement panels
  PnlContaCorrente->SetVisible(valida_comissao);
  Pnl_FechamentoComissaEntidade->SetVisible(!valida_comissao && (valida_comissao_compra || valida_fechamento_frete_compra));
  lblContaCorrenteEntidade->SetCaption(valida_comissao_compra ? "Fechamento Comissão Compra" : "Fechamento Frete Compra");
  // occurrence-report buttons while editing; model 55 is an NFe
  SpeedButton8->SetEnabled((inserindo || editando) && solicita_boletim_ocorrencia == 1);
  SpeedButton9->SetEnabled((inserindo || editando) && solicita_boletim_ocorrencia == 1);
  if (inserindo && Nota("CODIGO_MODELO_DOCUMENTO")->AsString() == "55") Nota("ESPECIE")->SetAsString("NFe");
  // leaving the field moves on to the first field the category leaves open
  if (Sender == DBEdit28)
    for (TWinControl *x : std::initializer_list<TWinControl *>{DBEdtCNPJPessoa, DBEdit4, DBEdit_Documento,
                                                               DBEdit_NumeroComplemento, dbNFOrigem, dbSerieNFOrigem})
      if (x->CanFocus()) {
        x->SetFocus();
        break;
      }
  // pages that depend on the category's other tables, and the category remembered
  exibeAbaEnergia();
  exibePageControlInferior();
  aplicaTransporteCategoria();
  v_sequencial_categoria_entrada_old = categoria.toDouble();
  exibeConsultaChaveAcesso();
}
