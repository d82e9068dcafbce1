// The NFS-e tab: service notes sent as RPS lots to the document-manager server.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDocSetaChaveNFSe.h"
#include "U_eDoc_Nativo.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const char *const SQLNFSe =
    "select case when nf.situacao in ('P','D') then 1 else 0 end sel, nf.modelo, nf.especie, nf.serie,"
    " nf.numero numero_documento, substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo, ns.sequencial_categoria_pedido categoria,"
    " nf.id_entidade_dest, e.codigo_entidade codigo_entidade_dest, e.nome nome_dest, nf.data_emissao,"
    " nf.data_saida_entrada, nf.valor_total, nf.usuario_criacao || ' ' || to_char(nf.data_criacao, 'dd/mm/yyyy') criacao,"
    " nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao,"
    " ns.sequencial_nota_saida, nf.usuario_criacao,"
    " (select min(r.sequencial_titulo_receber) from kovra_fin.relacionamento_titulo_receber r"
    "   where r.sequencial_nota_saida = ns.sequencial_nota_saida) sequencial_titulo_receber,"
    " cast(null as varchar(60)) linha_digitavel"
    " from kovra_mat.nota_saida ns"
    " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " where nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = :id_nota_fiscal)"
    " order by nf.especie, nf.serie, nf.numero";

// The items' taxes and the largest of their texts and rates, per note.
const char *const SQLItensAgregados =
    " left join (select sequencial_nota_saida, sum(round(nvl(base_calculo_pis, 0) * nvl(aliquota_percentual_pis, 0) / 100, 2)) pis,"
    "  sum(round(nvl(base_calculo_cofins, 0) * nvl(aliquota_percentual_cofins, 0) / 100, 2)) cofins,"
    "  sum(round(nvl(valor_total, 0) * nvl(aliquota_csll, 0) / 100, 2)) csll,"
    "  sum(round(nvl(valor_total, 0) * nvl(irrf, 0) / 100, 2)) ir,"
    "  sum(round(nvl(valor_total, 0) * nvl(inss, 0) / 100, 2)) inss, sum(quantidade) quantidade,"
    "  max(descricao) descricao, max(valor_unitario) valor_unitario, max(iss) aliquota,"
    "  max(codigo_natureza_operacao) natureza"
    "  from kovra_mat.item_nota_servico group by sequencial_nota_saida) i"
    " on i.sequencial_nota_saida = ns.sequencial_nota_saida";

const char *const SQLDaNota =
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_fis.empresa emp on emp.codigo_empresa = nf.codigo_empresa"
    " left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " left join kovra_ven.entidade_endereco en on en.id_entidade = e.id_entidade";

const QString SQLTagsNFSe = QString(
    "select nf.numero \"NumeroRps\", nf.serie \"SerieRps\", to_char(nf.data_emissao, 'yyyy-mm-dd') \"DataEmissao\","
    " 6 \"TipoTributacao\", emp.codigo_municipio \"CodigoCidadePrestacao\", e.razao_social \"RazaoSocialTomador\","
    " en.logradouro \"EnderecoTomador\", en.numero_endereco \"NumeroTomador\", en.municipio \"DescricaoCidadeTomador\","
    " en.codigo_municipio \"CodigoCidadeTomador\", e.uf \"UfTomador\", '1058' \"PaisTomador\", en.fone \"TelefoneTomador\","
    " kovra.so_numero(en.cep) \"CepTomador\", en.bairro \"BairroTomador\", kovra.so_numero(e.cpf_cnpj) \"CpfCnpjTomador\","
    " en.inscricao_estadual \"InscricaoEstadualTomador\","
    " case when nvl(p.identificacao_ambiente_nfe, 2) = 2 then '555555' else emp.inscricao_municipal end"
    " \"InscricaoMunicipalPrestador\", emp.razao_social \"razaoSocialPrestador\","
    " ns.codigo_atividade_servico \"CodigoTributacaoMunicipio\", e.inscricao_municipal \"InscricaoMunicipalTomador\","
    " to_char(i.pis, 'FM999999990.00') \"ValorPis\", to_char(i.cofins, 'FM999999990.00') \"ValorCofins\","
    " to_char(i.csll, 'FM999999990.00') \"ValorCsll\", to_char(i.ir, 'FM999999990.00') \"ValorIr\","
    " to_char(i.inss, 'FM999999990.00') \"ValorInss\","
    " to_char(i.quantidade, 'FM999999990.00') \"QuantidadeServicos\", i.descricao \"DiscriminacaoServico\","
    " to_char(i.valor_unitario, 'FM999999990.00') \"ValorUnitarioServico\","
    " to_char(i.aliquota, 'FM990.00') \"AliquotaISS\", 2 \"IssRetido\", nf.id_nota_fiscal \"idIntegracao\","
    " :dados_impressao || '|Observacao=' || ns.observacoes_corpo \"dadosimpressao\", nf.id_nota_fiscal") +
    SQLDaNota + SQLItensAgregados + " where nf.id_nota_fiscal = :id_nota_fiscal and upper(emp.cidade) <> 'VARZELO'";

const QString SQLTagsNFSeVarzelo = QString(
    "select nf.numero \"Numerort\", nf.serie \"codigoseriert\", to_char(nf.data_emissao, 'yyyy-mm-dd') \"DataEmissaoRT\","
    " 0 \"NumeroNfd\", nf.serie \"CodSerieDocumento\", i.natureza \"CodNaturezaOperacao\", emp.codigo_municipio \"CodigoCidade\","
    " case when nvl(p.identificacao_ambiente_nfe, 2) = 2 then '555555' else emp.inscricao_municipal end"
    " \"InscricaoMunicipalEmissor\", to_char(nf.data_emissao, 'yyyy-mm-dd') \"DataEmissao\","
    " e.razao_social \"RazaoTomador\", e.razao_social \"NomeFantasiaTomador\", en.logradouro \"EnderecoTomador\","
    " en.numero_endereco \"NumeroEnderecoTomador\", en.municipio \"CidadeTomador\", e.uf \"EstadoTomador\","
    " 'Brasil' \"PaisTomador\", en.fone \"FoneTomador\", en.fone \"FaxTomador\", kovra.so_numero(en.cep) \"CepTomador\","
    " en.bairro \"BairroTomador\", emp.email_financeiro \"EmailTomador\","
    " case when length(kovra.so_numero(e.cpf_cnpj)) = 11 then 'F' else 'J' end \"tppessoa\","
    " kovra.so_numero(e.cpf_cnpj) \"CpfCnpjTomador\", en.inscricao_estadual \"InscricaoEstadualTomador\","
    " e.inscricao_municipal \"InscricaoMunicipalTomador\", ns.observacoes_corpo \"Observacao\","
    " '' \"RazaoTransportadora\", '' \"CpfCnpjTransportadora\", '' \"EnderecoTransportadora\","
    " to_char(i.pis, 'FM999999990.00') \"Pis\", to_char(i.cofins, 'FM999999990.00') \"Cofins\","
    " to_char(i.csll, 'FM999999990.00') \"Csll\", to_char(i.ir, 'FM999999990.00') \"Irrf\","
    " to_char(i.inss, 'FM999999990.00') \"Inss\","
    " '' \"DescDeducoesConstrucao\", 0 \"TotalDeducoesConstrucao\", 'True' \"TributadoNoMunicipio\","
    " :DADOS_IMPRESSAO \"DADOSIMPRESSAO\", nf.id_nota_fiscal \"idIntegracao\", nf.id_nota_fiscal") +
    SQLDaNota + SQLItensAgregados + " where nf.id_nota_fiscal = :id_nota_fiscal and upper(emp.cidade) = 'VARZELO'";

const char *const SQLDadosImpressaoNFSe =
    "select 'NumeroFatura=' || max(t.numero_titulo) || '|ValorTotalLiquido=' || sum(t.valor) ||"
    " '|DataVencimentoFatura=' || case when count(1) = 1 then to_char(max(t.data_vencimento), 'dd/mm/yyyy')"
    " else 'Parcelado' end || '|PrestacaoServ=xxxxx|ValorExtenso=' || kovra.extenso(max(nf.valor_total)) ||"
    " '|EndCobranca=' || max(en.logradouro || ', ' || en.numero_endereco || ' - ' || en.bairro || ' - ' || en.municipio)"
    " dadosimpressao"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = ns.sequencial_nota_saida"
    " join kovra_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber"
    " left join kovra_ven.entidade_endereco en on en.id_entidade = nf.id_entidade_dest"
    " where nf.id_nota_fiscal = :id_nota_fiscal having count(1) > 0";  // no title, no print data

const char *const SQLFaturaNFSe =
    "select to_char(t.valor, 'FM999999990.00') valor, t.numero_titulo, to_char(t.data_vencimento, 'dd/mm/yyyy') data_vencimento, count(1) over () cont"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = ns.sequencial_nota_saida"
    " join kovra_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber"
    " where nf.id_nota_fiscal = :id_nota_fiscal order by t.data_vencimento, t.numero_titulo";

const char *const SQLItensNFSeVarzelo =
    "select to_char(i.quantidade, 'FM999999990.00') \"Quantidade\", i.descricao \"Descricao\","
    " ns.codigo_atividade_servico \"Codatividade\", to_char(i.valor_unitario, 'FM999999990.00') \"ValorUnitario\","
    " to_char(i.iss, 'FM990.00') \"Aliquota\", 'False' \"ImpostoRetido\", 0 fim"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_mat.item_nota_servico i on i.sequencial_nota_saida = ns.sequencial_nota_saida"
    " where nf.id_nota_fiscal = :id_nota_fiscal order by i.sequencial_item_nota_servico";

const char *const SQLUsuarioPreferencias =
    "select utiliza_impressao_edoc, impressora from kovra.usuario_preferencias"
    " where id_entidade = kovra.entidade_usuario_sessao()";

const char *const CamposConsultaNFSe =
    "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

QString Codificado(const QString &valor) { return QString::fromUtf8(QUrl::toPercentEncoding(valor)); }

void Reabre(TQuery *q, double idNota) {
  q->Close();
  q->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  q->Open();
}

}  // namespace

// ---- Opening the tab -----------------------------------------------------------------

void TF_eDoc_Nativo::criarConsultasNFSe() {
  Q_NFSe = NovaQueryEdoc(this, "Q_NFSe", SQLNFSe);
  Q_NFSe->SetCachedUpdates(true);
  Q_NFSe->AfterOpen = [](TDataSet *d) {
    if (auto *f = d->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
  };
  Q_TagsNFSe = NovaQueryEdoc(this, "Q_TagsNFSe", SQLTagsNFSe);
  Q_TagsNFSeVarzelo = NovaQueryEdoc(this, "Q_TagsNFSeVarzelo", SQLTagsNFSeVarzelo);
  Q_DadosImpressaoNFSe = NovaQueryEdoc(this, "Q_DadosImpressaoNFSe", SQLDadosImpressaoNFSe);
  Q_FaturaNFSe = NovaQueryEdoc(this, "Q_FaturaNFSe", SQLFaturaNFSe);
  Q_ItensNFSeVarzelo = NovaQueryEdoc(this, "Q_ItensNFSeVarzelo", SQLItensNFSeVarzelo);
  Q_UsuarioPreferencias = NovaQueryEdoc(this, "Q_UsuarioPreferencias", SQLUsuarioPreferencias);
  DS_NFSe = new TDataSource(this);
  DS_NFSe->SetName("DS_NFSe");
  DS_NFSe->SetDataSet(Q_NFSe);
  DBTVNFSe = CreateControl<TcxGridDBTableView>(this, TabSheetNFSe, "DBTVNFSe");
  DBTVNFSe->SetAlign(alClient);
  DBTVNFSe->SetDataSource(DS_NFSe);
  DBTVNFSe->CreateColumn("DBTVNFSeSEL", "SEL", "", 24)->SetCheckBox("1", "0");
  const std::pair<const char *, const char *> colunas[] = {
      {"ESPECIE", "Esp."}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"}, {"SITUACAO_NOTA", "Situação"},
      {"NOME_DEST", "Tomador"}, {"DATA_EMISSAO", "Emissão"}, {"VALOR_TOTAL", "Valor Total"},
      {"ID_NOTA_FISCAL", "Chave"}, {"CRIACAO", "Usuário Criação"}};
  for (const auto &[campo, titulo] : colunas)
    DBTVNFSe->CreateColumn(QString("DBTVNFSe") + campo, campo, titulo, QString(campo) == "NOME_DEST" ? 220 : 90)
        ->SetReadOnly(true);
}

bool TF_eDoc_Nativo::abaNFSeAtiva() const { return TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe; }

void TF_eDoc_Nativo::gerenciarNFSe(int id_nota_fiscal) {
  mostraSomente(TabSheetNFSe);
  btnExportaRomaneioExcel->SetVisible(false);
  btnComprovante->SetVisible(false);
  Q_NFSe->Close();
  Q_NFSe->ParamByName("id_nota_fiscal")->SetAsInteger(id_nota_fiscal);
  Q_NFSe->Open();
  Panel4->SetVisible(true);
  if (Q_NFSe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
    return;
  }
  abrirParametros();
  // Every request of the tab needs the server's address, cookie and delimiter.
  setarParametrosEDocNFCe(Q_NFSe->FieldByName("codigo_empresa")->AsInteger(), tcBDE, 0, oeGerenciadoreDOC);
  carregarMotivosContingencia();
  if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 1) {
    Panel1->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    SetHeight(607 - Panel1->Height());
    BtnCancelaFormulario->SetEnabled(false);
  } else {
    Panel1->SetVisible(true);
    Pnl_Impressao->SetVisible(false);
    SetHeight(600);
  }
  ShowModal();
  if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) Q_NFSe->Edit();
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  comboModo->SetItemIndex(0);
}

TQuery *TF_eDoc_Nativo::selecionarNFSe() {
  LimpaClausulaIn(1);
  if (Q_NFSe->State() == dsEdit) Q_NFSe->Post();
  TColumn *sel = DBTVNFSe->ColumnByFieldName("SEL"), *id = DBTVNFSe->ColumnByFieldName("ID_NOTA_FISCAL");
  for (int row = 0; row < DBTVNFSe->RowCount(); ++row)
    if (DBTVNFSe->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, DBTVNFSe->RowValue(row, id).toDouble());
  Q_NFeSelecionada->Close();
  Q_NFeSelecionada->Open();
  return Q_NFeSelecionada;
}

QString TF_eDoc_Nativo::cidadeNFSe() const { return Q_Parametros->FieldByName("cidade")->AsString().trimmed(); }

// ---- The RPS text --------------------------------------------------------------------

void TF_eDoc_Nativo::adicionarImpressoraNFSe(TNFe &rNFe) {
  Q_UsuarioPreferencias->Close();
  Q_UsuarioPreferencias->Open();
  if (Q_UsuarioPreferencias->IsEmpty()) return;
  const TField *usa = Q_UsuarioPreferencias->FieldByName("utiliza_impressao_edoc");
  const QString impressora = Q_UsuarioPreferencias->FieldByName("impressora")->AsString().trimmed();
  if (usa->IsNull() || usa->AsInteger() == 0 || usa->AsInteger() == 1 || impressora.isEmpty()) return;
  rNFe.NFe << "IMPRESSORA=" + impressora;
}

void TF_eDoc_Nativo::gerarNFSe(TNFe &rNFe) {
  rNFe.NFe = QStringList{"INCLUIRRPS"};
  Reabre(Q_DadosImpressaoNFSe, rNFe.id_nota);
  const TField *dados = Q_DadosImpressaoNFSe->IsEmpty() ? nullptr : Q_DadosImpressaoNFSe->FieldByName("dadosimpressao");
  const bool semDados = !dados || dados->IsNull();
  const bool varzelo = cidadeNFSe().toUpper() == "VARZELO";
  TQuery *tags = varzelo ? Q_TagsNFSeVarzelo : Q_TagsNFSe;
  tags->Close();
  tags->ParamByName("id_nota_fiscal")->SetAsFloat(rNFe.id_nota);
  TParam *impressao = tags->ParamByName(varzelo ? "DADOS_IMPRESSAO" : "dados_impressao");
  if (!semDados)
    impressao->SetAsString(dados->AsString());
  else if (varzelo)
    impressao->Clear();
  else
    impressao->SetAsString(" ");
  tags->Open();
  incluirCamposTX2(rNFe.NFe, tags);
  adicionarImpressoraNFSe(rNFe);
  const auto email = [&] {
    TQuery enderecos;
    enderecos.SetDatabaseName("Data_Base");
    enderecos.SQL()->SetText("select m.email from kovra_ven.entidade_email m, kovra_nfe.nota_fiscal nf"
                             " where m.id_entidade = nf.id_entidade_dest and m.tipo_mail = 'FA'"
                             " and nf.id_nota_fiscal = :id order by m.id_entidade_email");
    enderecos.ParamByName("id")->SetAsFloat(rNFe.id_nota);
    enderecos.Open();
    QStringList lista;
    for (; !enderecos.Eof(); enderecos.Next()) lista << enderecos.FieldByName("email")->AsString().trimmed();
    const QString numero = tags->IsEmpty() ? QString::number(rNFe.id_nota) : tags->Fields(0)->AsString();
    rNFe.NFe << "EmailDestinatario=" + lista.join(",") << "EmailCCo="
             << "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : " + numero
             << "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ";
  };
  if (!varzelo) {
    email();
    rNFe.NFe << "SALVARRPS";
  } else {
    rNFe.NFe << "SALVARRPS";
    Reabre(Q_FaturaNFSe, rNFe.id_nota);
    if (!Q_FaturaNFSe->IsEmpty() && Q_FaturaNFSe->FieldByName("cont")->AsInteger() > 1)
      for (; !Q_FaturaNFSe->Eof(); Q_FaturaNFSe->Next())
        rNFe.NFe << "INCLUIRFATURA" << "NumFatura=" + Q_FaturaNFSe->FieldByName("numero_titulo")->AsString()
                 << "VencimentoFatura=" + Q_FaturaNFSe->FieldByName("data_vencimento")->AsString()
                 << "ValorFatura=" + Q_FaturaNFSe->FieldByName("valor")->AsString() << "SALVARFATURA";
    Reabre(Q_ItensNFSeVarzelo, rNFe.id_nota);
    for (; !Q_ItensNFSeVarzelo->Eof(); Q_ItensNFSeVarzelo->Next()) {
      rNFe.NFe << "INCLUIRSERVICO";
      incluirCamposTX2(rNFe.NFe, Q_ItensNFSeVarzelo);
      rNFe.NFe << "SALVARSERVICO";
    }
    email();
  }
  gravarTX2NFe(rNFe);
}

// ---- Sending --------------------------------------------------------------------------

void TF_eDoc_Nativo::gerenciarEnvioNFSe(TQuery *query) {
  if (!verificaSelecaoEnvioNFe("E")) return;
  try {
    RichProgresso->Clear();
    enviarLoteNFSe(query);
    exibirLog("", clBlack);
    gerenciarBoletosAposAutorizacao(query);
    remarcarSelecaoNFe(query);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

void TF_eDoc_Nativo::enviarLoteNFSe(TQuery *query) {
  exibirLog("Montando lote de envio NFSe...", clBlack);
  const QString cidade = cidadeNFSe();
  QStringList lote{"formato=tx2"};
  if (cidade.toUpper() != "VARZELO") lote << "padrao=TecnoNFSe";
  lote << "nomecidade=" + cidade;
  for (query->First(); !query->Eof(); query->Next()) {
    const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
    setarSituacaoNFeProcessamento(idNota);
    atualizarNumeracaoNota(query);
    TNFe rps;
    rps.id_nota = int(idNota);
    gerarNFSe(rps);
    lote << rps.NFe;
    exibirLog("NFSe " + query->FieldByName("numero_documento")->AsString() + " adicionada ao lote.", clBlack);
  }
  exibirLog("Enviando Lote...aguardando retorno...", clBlack);
  const QString resposta =
      ManagerNFCe.Post("/ManagerAPIWeb/nfse/envia", {ManagerNFCe.Campo("arquivo", lote.join("\r\n"))});
  for (const QString &recebida : resposta.split(QRegularExpression("\r\n|\n"), Qt::SkipEmptyParts)) {
    try {
      QString linha = recebida;
      if (linha.toUpper().contains("ESPDMANNFSEJAEXISTE")) {
        consultarNFSeExistente(linha, linha);
      } else {
        const QString handle = linha.section(delimitador, 0, 0).trimmed();
        if (handle.isEmpty() || !linha.contains(delimitador)) break;
        validaException(linha);
        // The line names its RPS: the municipality's key, if it must be typed, is that one's.
        TF_eDocSetaChaveNFSe chave(this);
        chave.edNFSe->SetText(ManagerNFCe.CampoRetorno(linha, 3));
        chave.ShowModal();
        ManagerNFCe.Post("/ManagerAPIWeb/nfse/resolve",
                         {ManagerNFCe.Campo("NomeCidade", cidade), ManagerNFCe.Campo("Handle", handle)});
        consultarNFSePorHandle(handle, linha);
      }
      validaException(linha);
      TRetornoManager resultado;
      lerRetornoNFSe(linha, resultado);
      atualizarSituacaoNFSe(resultado);
      exibirRetornoNFe(resultado, "NFS-e");
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(QString::fromUtf8(E.what()), clRed);
      remarcarSelecaoNFe(query);
    }
  }
}

void TF_eDoc_Nativo::lerRetornoNFSe(const QString &linha, TRetornoManager &resultado) const {
  resultado = TRetornoManager();
  const auto campo = [&](int n) { return ManagerNFCe.CampoRetorno(linha, n).trimmed(); };
  resultado.protocolo = campo(1);
  resultado.chaveAcesso = campo(2);
  resultado.descricaoRetorno = campo(3);
  resultado.descricaoSituacao = campo(4);
  resultado.eMailEnviado = campo(5);
  resultado.destinatariosEmail = campo(6);
  resultado.dataCancelamento = campo(7);
  resultado.dataAutorizacao = campo(8);
  resultado.numero_documento = campo(9);
  resultado.serie_documento = campo(10);
  resultado.protocoloCancelamento = campo(11);
  if (!resultado.chaveAcesso.isEmpty()) resultado.id_documento = resultado.chaveAcesso.toInt();
  // The server's words as the note's letters; the ones to send again become "D".
  static const QMap<QString, QString> letras{{"AUTORIZADA", "A"}, {"DENEGADA", "G"},      {"CANCELADA", "C"},
                                             {"ENVIADA", "P"},    {"RECEBIDA", "P"},      {"EMPROCESSAMENTO", "P"},
                                             {"REGISTRADA", "D"}, {"PENDENTE", "D"},      {"REJEITADA", "D"},
                                             {"DESCARTADA", "D"}};
  const QString palavra = resultado.descricaoSituacao.toUpper();
  resultado.situacao = letras.value(palavra, palavra.length() == 1 ? palavra : QString());
  if (resultado.descricaoRetorno.isEmpty()) resultado.descricaoRetorno = resultado.descricaoSituacao;
}

void TF_eDoc_Nativo::atualizarSituacaoNFSe(const TRetornoManager &resultado) {
  const double idNota = resultado.id_documento;
  const QString &s = resultado.situacao;
  if (s == "A") {
    setarSituacaoNFeAutorizada(resultado.protocolo, resultado.dataAutorizacao, "A", idNota);
  } else if (s == "G") {
    setarSituacaoNFeDenegada(idNota);
  } else if (s == "C") {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("update kovra_nfe.nota_fiscal set situacao = 'C', numero_protocolo_cancelamento = :protocolo,"
                     " data_cancelamento = to_date(:data, 'dd/MM/YYYY HH24:MI:ss') where id_nota_fiscal = :id_nota");
    q.ParamByName("protocolo")->SetAsString(resultado.protocoloCancelamento);
    q.ParamByName("data")->SetAsString(resultado.dataCancelamento);
    q.ParamByName("id_nota")->SetAsFloat(idNota);
    q.ExecSQL();
  } else if (s == "P") {
    setarSituacaoNFeProcessamento(idNota);
  } else if (s == "D") {
    descartarNFSe(idNota);
    setarSituacaoNFeDigitacao(idNota);
  }
}

// ---- Consults ---------------------------------------------------------------------------

void TF_eDoc_Nativo::consultarNFSePorHandle(const QString &handle, QString &retorno) {
  retorno = ManagerNFCe.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe +
                            "&visao=TspdNFSe&Filtro=handle=" + Codificado(handle));
}

void TF_eDoc_Nativo::consultarNFSePorIdIntegracao(double idNota, QString &retorno) {
  retorno = ManagerNFCe.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe +
                            "&visao=TspdNFSe&Filtro=idintegracao=" + QString::number(idNota, 'f', 0));
}

void TF_eDoc_Nativo::consultarNFSePorRps(const QString &cnpj, const QString &rps, const QString &serie,
                                         QString &retorno) {
  retorno = ManagerNFCe.Get(QString("/ManagerAPIWeb/nfse/consulta?") + CamposConsultaNFSe +
                            "&Visao=TspdNFSe&Filtro=cnpj=" + Codificado(cnpj) + "+and+nrps=" + Codificado(rps) +
                            "+and+serie=" + Codificado(serie));
}

void TF_eDoc_Nativo::consultarNFSeExistente(const QString &linha, QString &retorno) {
  const auto entre = [&](const QString &inicio) {
    const int i = int(linha.indexOf(inicio, 0, Qt::CaseInsensitive));
    if (i < 0) return QString();
    const int de = i + int(inicio.length());
    return linha.mid(de, linha.indexOf(')', de) - de).trimmed();
  };
  consultarNFSePorRps(Q_Parametros->FieldByName("cnpj")->AsString(), entre("rps("), entre("série("), retorno);
}

void TF_eDoc_Nativo::consultarHandleNFSe(double idNota, QString &handle) {
  const QString cnpj = Q_Parametros->FieldByName("cnpj")->AsString();
  const QString id = QString::number(idNota, 'f', 0);
  const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" +
                                          Codificado(cnpj) + "+and+idintegracao=" + id);
  if (!nfseLocalizada(retorno))
    throw Exception("NFSe não encontrada no Manager e-Doc! CNPJ " + cnpj + "Código Integração: " + id);
  handle = retorno.trimmed();
}

bool TF_eDoc_Nativo::nfseLocalizada(const QString &retorno) { return !retorno.toUpper().contains("NENHUM"); }

void TF_eDoc_Nativo::descartarNFSe(double idNota) {
  try {
    QString handle;
    consultarHandleNFSe(idNota, handle);
    validaException(ManagerNFCe.Post("/ManagerAPIWeb/nfse/descarta",
                                     {ManagerNFCe.Campo("NomeCidade", cidadeNFSe()), ManagerNFCe.Campo("handle", handle)}));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Problemas ao descartar NFse do Manager e-Doc!" + QString::fromUtf8(E.what()));
  }
}

// ---- Resolve ----------------------------------------------------------------------------

void TF_eDoc_Nativo::gerenciarResolucaoNFSe(TQuery *query) {
  if (!verificaSelecaoEnvioNFe("R")) return;
  RichProgresso->Clear();
  exibirLog("Resolvendo...", clBlack);
  resolverNFSe(query);
}

void TF_eDoc_Nativo::resolverNFSe(TQuery *query) {
  for (query->First(); !query->Eof(); query->Next()) {
    const double idNota = query->FieldByName("id_nota_fiscal")->AsFloat();
    try {
      exibirLog("NFSe " + query->FieldByName("numero_documento")->AsString(), clBlack);
      exibirLog("Consultando primeira tentativa...", clBlack);
      QString retorno;
      consultarNFSePorIdIntegracao(idNota, retorno);
      validaException(retorno);
      if (!nfseLocalizada(retorno)) {
        exibirLog("  NFSe não localizada...", clBlack);
        exibirLog("Consultando segunda tentativa......", clBlack);
        consultarNFSePorRps(Q_Parametros->FieldByName("cnpj")->AsString(),
                            query->FieldByName("numero_documento")->AsString(), query->FieldByName("serie")->AsString(),
                            retorno);
        validaException(retorno);
      }
      if (nfseLocalizada(retorno)) {
        exibirLog("Resolvendo NFSe...", clBlack);
        TRetornoManager resultado;
        lerRetornoNFSe(retorno.split(QRegularExpression("\r\n|\n")).first(), resultado);
        atualizarSituacaoNFSe(resultado);
        exibirRetornoNFe(resultado, "NFS-e");
      } else {
        setarSituacaoNFeDigitacao(idNota);
        exibirLog("  NFSe não localizada, envie-a novamente...", clBlack);
      }
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(QString::fromUtf8(E.what()), clRed);
      remarcarSelecaoNFe(query);
    }
  }
  exibirLog("", clBlack);
  remarcarSelecaoNFe(query);
}

// ---- E-mail and status ------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailNFSe(TQuery *query) { VerificaSelecaoReenviarEmailNFSe(query); }

void TF_eDoc_Nativo::gerenciaReenvioemailsNFSe(TQuery *query) {
  verificaSelecaoReenviarEmailNFSe(query);
  if (MessageDlg("Deseja reenviar o email da NFS-e?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  RichProgresso->Clear();
  TBotoesDesligados botoes(this);
  for (query->First(); !query->Eof(); query->Next())
    enviarEmailNFSe(query->FieldByName("id_nota_fiscal")->AsFloat(), query->FieldByName("nome_dest")->AsString(),
                    query->FieldByName("numero_documento")->AsString(), query->FieldByName("id_entidade_dest")->AsFloat());
}

void TF_eDoc_Nativo::enviarEmailNFSe(double idNota, const QString &nomeDestinatario, const QString &numeroNota,
                                     double idEntidadeDest) {
  try {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    const QStringList emails = EmailsFaturamentoEntidade(idEntidadeDest);
    if (emails.isEmpty())
      exibirLog("Não existe email cadastrado para destinatário: " + nomeDestinatario + ", nota :" + numeroNota, clRed);
    for (const QString &email : emails) {
      QString handle;
      consultarHandleNFSe(idNota, handle);
      const QStringList campos =
          CamposEmailNFSe(email, handle, Q_Parametros->FieldByName("cnpj")->AsString(), cidadeNFSe(), numeroNota);
      exibirLog("Enviando email...", clBlack);
      const QString retorno = ManagerNFCe.PostTexto("/ManagerAPIWeb/nfse/email", campos);
      exibirLog("Recuperando retorno...", clBlack);
      validaException(retorno);
      exibirLog(QString(retorno).remove("OK,") + "! Nota: " + numeroNota + " ! Destinatário :" + nomeDestinatario,
                clGreen);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    habilitarBotoes(true);
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

void TF_eDoc_Nativo::verificarCertificadoStatusNFSe() {
  if (!btnAtualizaStatus->Enabled()) return;
  btnAtualizaStatus->SetEnabled(false);
  pnlStatusComunicacaoManager->SetVisible(false);
  lblAmbiente->SetCaption("Produção");
  comboModo->SetItemIndex(0);
  comboModo->SetEnabled(false);
  GroupBoxMotivo->SetVisible(false);
  lblSefaz->SetCaption("-");
  lblScan->SetCaption("-");
  TimerAtualizaStatus->SetEnabled(false);
}
