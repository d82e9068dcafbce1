#include "U_Faturamento_Faturar_Regras.h"

#include <DBTables.h>
#include <SysUtils.h>

#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "Webhooks.API.Reclassificacao.h"

namespace {

// The notes whose titles take the note's number, of the load lists that Romaneios selects
// (bound as :ROMANEIO): printed notes, companies outside the NF-e production environment,
// documents without fiscal validity and notes whose NF-e text was already written keep theirs.
QString NotasNumeradas(const QString &Romaneios) {
  return "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.ROMANEIO R, KOVRA_FIS.EMPRESA E,\n"
         "       KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO CP\n"
         " WHERE R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND " + Romaneios + "\n"
         "   AND N.SITUACAO <> 'I' AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND E.IDENTIFICACAO_AMBIENTE_NFE = 1\n"
         "   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL,0) = 0\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.ARQUIVO_TEXTO_NFE A WHERE A.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)";
}

// A receivable title's number after note N: the note's number followed by the old number's
// tail from its "-", with "ICMS Antecipado / " before it for the advance ICMS-ST title.
const char *const NumeroReceber =
    "DECODE(T.VALOR, T.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ') || N.NOTA_SAIDA ||\n"
    "       SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-'))";

// Each receivable title bound to a note of the load lists that Romaneios selects and to the
// note's order takes the note's number.
QString NumeracaoReceber(const QString &Romaneios) {
  return QString("UPDATE KOVRA_FIN.TITULO_RECEBER T\n"
                 "     SET NUMERO_TITULO = (SELECT %1\n"
                 "                            FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
                 "                           WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                 "                             AND N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND ROWNUM = 1)\n"
                 "   WHERE EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
                 "                  WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                 "                    AND N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND T.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                 "                    AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT N.SEQUENCIAL_NOTA_SAIDA %2)\n"
                 "                    AND T.NUMERO_TITULO <> %1)")
      .arg(NumeroReceber, NotasNumeradas(Romaneios));
}

// The titles of the notes of the load list and its children. A plain statement, whose plan
// the server keeps (a block is planned anew at every run).
void Q_Atualiza_Nr_Titulo(double Romaneio) {
  auto titulos = ConsultaFaturamento(NumeracaoReceber("NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO"));
  titulos->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  titulos->ExecSQL();
}

// The zirevevi notes of the load list itself (no child load lists): their receivable titles
// as above, and each payable title bound to one of them the old number's letters, the note's
// number and the old tail from its "-", or "-" and the title's place among the note's
// payables when there is none. Every note numbers its own titles: one note's number on the
// titles of all the shares of an order would give the shares' titles one number.
void Q_Atualiza_Nr_Titulo_Zirevevi(double Romaneio) {
  const QString romaneio = "R.SEQUENCIAL_ROMANEIO = :ROMANEIO";
  auto titulos = ConsultaFaturamento(
      "BEGIN\n  " + NumeracaoReceber(romaneio) + ";\n"
      "  UPDATE KOVRA_FIN.TITULO_PAGAR T\n"
      "     SET NUMERO_TITULO = (SELECT KOVRA.SO_CARACTER(T.NUMERO_TITULO) || N.NOTA_SAIDA ||\n"
      "                                 DECODE(INSTR(T.NUMERO_TITULO, '-'), 0, '-' || (SELECT COUNT(*)\n"
      "                                   FROM KOVRA_FIN.RELACIONAMENTO_TITULO_PAGAR R2\n"
      "                                  WHERE R2.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA\n"
      "                                    AND R2.SEQUENCIAL_TITULO_PAGAR <= RP.SEQUENCIAL_TITULO_PAGAR),\n"
      "                                   SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-')))\n"
      "                            FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_PAGAR RP\n"
      "                           WHERE RP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "                             AND N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA AND ROWNUM = 1)\n"
      "   WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_PAGAR RP\n"
      "                  WHERE RP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "                    AND RP.SEQUENCIAL_NOTA_SAIDA IN (SELECT N.SEQUENCIAL_NOTA_SAIDA " + NotasNumeradas(romaneio) + "));\n"
      "END;");
  titulos->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  titulos->ExecSQL();
}

}  // namespace

TRomaneioFaturar RomaneioFaturarDe(TDataSet &linha) {
  TRomaneioFaturar r;
  r.romaneio = linha.FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  r.numero = linha.FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  r.empresa = linha.FieldByName("CODIGO_EMPRESA")->AsFloat();
  const QString ramo = RetornaRamoAtividade(r.empresa).toUpper();
  r.porFilho = ramo == "FRIG" || ramo == "SOAP";
  r.zirevevi = linha.FieldByName("ZIREVEVI")->AsFloat() > 0;
  r.distribuir = linha.FieldByName("DISTRIBUIR")->AsString() == "C";
  r.modalidadeFrete = linha.FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  r.freteFechado = !linha.FieldByName("DATA_FECHAMENTO_FRETE")->IsNull();
  if (!linha.FieldByName("ID_PESAGEM")->IsNull()) r.pesagem = linha.FieldByName("ID_PESAGEM")->AsFloat();
  r.numeroPesagem = linha.FieldByName("ID_PESAGEM")->AsString();
  r.obrigaPesagem = linha.FieldByName("OBRIGA_CONFERENCIA_PESAGEM")->AsFloat() > 0;
  r.boletos = linha.FieldByName("QUANTIDADE_BOLETOS")->AsFloat() > 0;
  return r;
}

TParametrosFaturar ParametrosFaturarDe(TDataSet &parametros) {
  TParametrosFaturar p;
  p.fechamentoFrete = parametros.FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsInteger() == 1;
  p.distribuicaoAutomatica = parametros.FieldByName("DISTRIBUICAO_ZIREVEVI")->AsString() == "A";
  p.pesagemDesabilitada = parametros.FieldByName("DESABILITAR_PESAGEM_BALANCAO")->AsInteger() != 0;
  p.pesoMaximo = parametros.FieldByName("PESO_MAXIMO_BALANCAO")->AsFloat();
  p.pesoMinimo = parametros.FieldByName("PESO_MINIMO_BALANCAO")->AsFloat();
  p.linhaDigitavelDanfe = parametros.FieldByName("INCLUIR_LINHA_DIGITAVEL_DANFE")->AsInteger() == 1;
  return p;
}

double DiferencaPesoRegistrada(const TPesagemFaturar &pesagem, const TParametrosFaturar &p) {
  const auto [maximo, minimo] = pesagem.limitesFrota.value_or(std::pair(p.pesoMaximo, p.pesoMinimo));
  const double diferenca = pesagem.liquido - pesagem.expedido;
  return diferenca > maximo || diferenca < -minimo ? diferenca : 0;
}

namespace {

std::optional<TMensagemFaturar> Recusada(const QString &texto, TMsgDlgType tipo = mtWarning) {
  return TMensagemFaturar{texto, tipo};
}

// The refusals before the weighing difference, in the run's order.
std::optional<TMensagemFaturar> RecusaAntesDaPesagem(const TRomaneioFaturar &r, const TParametrosFaturar &p) {
  // Every exported product must be among the approved orders' items to invoice, in the
  // quantity exported.
  auto exportacao = ConsultaFaturamento(
      "SELECT E.SEQUENCIAL_PEDIDO, E.SEQUENCIAL_PRODUTO, PR.DESCRICAO "
      "DESCRICAO_PRODUTO, "
      "SUM(E.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA FROM "
      "KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO E, KOVRA_VEN.PEDIDO P, "
      "KOVRA_VEN.PRODUTO PR WHERE P.SEQUENCIAL_PEDIDO = E.SEQUENCIAL_PEDIDO "
      "AND PR.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO "
      "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO GROUP BY "
      "E.SEQUENCIAL_PEDIDO, E.SEQUENCIAL_PRODUTO, PR.DESCRICAO");
  exportacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r.romaneio);
  exportacao->Open();
  for (; !exportacao->Eof(); exportacao->Next()) {
    auto item = ConsultaFaturamento(
        "SELECT I.QUANTIDADE_PESO FROM KOVRA_VEN.ITEM_PEDIDO I, "
        "KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
        "AND P.SITUACAO = 'A' AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND "
        "I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO "
        "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
    item->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(exportacao->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    item->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(exportacao->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
    item->Open();
    const QString descricao = exportacao->FieldByName("DESCRICAO_PRODUTO")->AsString();
    if (item->IsEmpty()) return Recusada("ATENÇÃO! Produto : " + descricao + ", não encontrato para o Faturamento!");
    if (item->FieldByName("QUANTIDADE_PESO")->AsFloat() != exportacao->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat())
      return Recusada("ATENÇÃO! O produto: " + descricao + ", possui a quantidade a faturar de ( " +
                    item->FieldByName("QUANTIDADE_PESO")->AsString() + " ) e a quantidade exportada de ( " +
                    exportacao->FieldByName("QUANTIDADE_EXPORTADA")->AsString() + " ) !");
  }

  // With the freight closed at invoicing, a load list of freight 'E' needs its value, and one of
  // modality 0 its closing.
  if (p.fechamentoFrete) {
    auto frete = ConsultaFaturamento(
        "SELECT CODIGO_MODALIDADE_FRETE, "
        "DATA_FECHAMENTO_FRETE FROM KOVRA_VEN.ROMANEIO "
        "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
        "AND FRETE = 'E' AND NVL(VALOR_FRETE,0) = 0");
    frete->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r.romaneio);
    frete->Open();
    if (!frete->IsEmpty() && frete->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger() == 0)
      return Recusada("ATENÇÃO! Valor do Frete não informado no Romaneio.");
    if (r.modalidadeFrete == 0 && !r.freteFechado)
      return Recusada(
          "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes "
          "de realizar o faturamento do Romaneio: " +
          r.numero);
  }

  // With automatic distribution, representative's orders (or, for FRIG/SOAP, a load list marked
  // for distribution) must have been distributed.
  if (p.distribuicaoAutomatica && (r.zirevevi || (r.distribuir && r.porFilho))) {
    auto distribuicao = ConsultaFaturamento(
        "SELECT 1 FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_VEN.PEDIDO P "
        "WHERE D.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND "
        "P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    distribuicao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r.romaneio);
    distribuicao->Open();
    if (distribuicao->IsEmpty()) return TMensagemFaturar{"É necessário fazer a distribuição! ", mtWarning, true};
  }

  // Unless the truck scale is off, a load list that must be weighed needs a weighing, and a
  // weighing needs its gross weight.
  if (!p.pesagemDesabilitada) {
    if (!r.pesagem && r.obrigaPesagem)
      return Recusada(
          "Atenção! Para este romaneio é obrigatório a pesagem "
          "do caminhão. Por favor, informe a pesagem para "
          "continuar com o faturamento!",
          mtError);
    if (r.pesagem) {
      auto bruto = ConsultaFaturamento(
          "SELECT DATA_CRIACAO FROM KOVRA_PEC.PESAGEM WHERE ID_PESAGEM = "
          ":ID_PESAGEM AND NVL(PESO_BRUTO, 0) = 0");
      bruto->ParamByName("ID_PESAGEM")->SetAsFloat(*r.pesagem);
      bruto->Open();
      if (!bruto->IsEmpty())
        return Recusada("ATENÇÃO! A Pesagem número " + r.numeroPesagem + " do dia " +
                      bruto->FieldByName("DATA_CRIACAO")->AsDateTime().toString("dd/MM/yyyy") +
                      " não possui \"Peso Bruto\" informado!");
    }
  }
  return std::nullopt;
}

// Writes only its own update, before the run's transaction, so it commits by itself; a
// released weighing keeps its difference and release.
void GravaDiferencaPeso(double Diferenca, double IdPesagem) {
  auto q = ConsultaFaturamento(
      "BEGIN\n"
      "  UPDATE KOVRA_VEN.ROMANEIO SET DIFERENCA_PESO = :DIFERENCA, "
      "USUARIO_LIBERACAO_PESO = NULL,\n"
      "         DATA_LIBERACAO_PESO = NULL, JUSTIFICATIVA_LIBERACAO_PESO = "
      "NULL\n"
      "   WHERE ID_PESAGEM = :ID_PESAGEM AND DATA_LIBERACAO_PESO IS NULL;\n"
      "END;");
  q->ParamByName("DIFERENCA")->SetAsFloat(Diferenca);
  q->ParamByName("ID_PESAGEM")->SetAsFloat(IdPesagem);
  q->ExecSQL();
}

}  // namespace

TVerificacaoFaturar VerificaFaturar(const TRomaneioFaturar &r, const TParametrosFaturar &p,
                                    const std::function<TPesagemFaturar()> &LePesagem) {
  TVerificacaoFaturar v;
  v.recusa = RecusaAntesDaPesagem(r, p);
  if (v.recusa) return v;

  // The weighed net weight against the expedited one: what lies beyond the tolerance is recorded.
  if (r.pesagem) GravaDiferencaPeso(DiferencaPesoRegistrada(LePesagem(), p), *r.pesagem);

  // A recorded difference that nobody released or justified goes to the divergence dialog.
  auto liberacao = ConsultaFaturamento(
      "SELECT DIFERENCA_PESO, ID_PESAGEM, USUARIO_LIBERACAO_PESO, "
      "JUSTIFICATIVA_LIBERACAO_PESO "
      "FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = "
      ":SEQUENCIAL_ROMANEIO");
  liberacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r.romaneio);
  liberacao->Open();
  v.liberarPeso = liberacao->FieldByName("DIFERENCA_PESO")->AsFloat() != 0 &&
                  !liberacao->FieldByName("ID_PESAGEM")->IsNull() &&
                  liberacao->FieldByName("USUARIO_LIBERACAO_PESO")->IsNull() &&
                  liberacao->FieldByName("JUSTIFICATIVA_LIBERACAO_PESO")->IsNull();

  // Nothing to invoice while every order of the load list and its children is pending.
  auto pendentes = ConsultaFaturamento(
      "SELECT COUNT(1) TOTAL, SUM(DECODE(P.SITUACAO,'E',1,0)) PENDENTES "
      "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R WHERE "
      "P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
      "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = "
      ":SEQUENCIAL_ROMANEIO");
  pendentes->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(r.romaneio);
  pendentes->Open();
  if (pendentes->FieldByName("TOTAL")->AsFloat() == pendentes->FieldByName("PENDENTES")->AsFloat())
    v.pendentes = TMensagemFaturar{
        "Todos os pedidos deste romaneio estão com a situação Pendente. "
        "\r\nPara faturar é necessário que haja "
        "pelo menos um pedido Aprovado.",
        mtWarning, false, false};
  return v;
}

namespace {

// Whether the carrier registered with the company's own tax number makes the manifest itself.
bool GeraMDFeAutomatico(double CodigoEmpresa) {
  auto q = ConsultaFaturamento(
      "SELECT T.GERA_MDFE_AUTOMATICO FROM KOVRA_VEN.TRANSPORTADORA T, "
      "KOVRA_FIS.EMPRESA E "
      "WHERE T.CGC = E.CGC AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q->Open();
  return !q->IsEmpty() && q->FieldByName("GERA_MDFE_AUTOMATICO")->AsInteger() == 1;
}

}  // namespace

TResultadoFaturar FaturaRomaneio(const TRomaneioFaturar &r, const TParametrosFaturar &p, const QDate &Data,
                                 const TTelaFaturar &tela) {
  TResultadoFaturar res;
  const double romaneio = r.romaneio;
  const auto passo = [&](const QString &texto) {
    res.passos << texto;
    tela.passo(texto);
  };

  // A second clerk on the same load list waits here until the first one's run has ended, and is
  // then told that nothing is left to invoice.
  auto trava = ConsultaFaturamento(
      "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO FOR UPDATE");
  trava->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  trava->Open();
  auto aprovados = ConsultaFaturamento(
      "SELECT COUNT(1) APROVADOS FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R WHERE "
      "P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'A' "
      "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO");
  aprovados->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  aprovados->Open();
  if (aprovados->FieldByName("APROVADOS")->AsInteger() == 0) {
    res.recusa = Recusada("O Romaneio " + r.numero + " foi faturado por outro usuário enquanto isso. Nenhuma nota foi gerada.");
    return res;
  }

  // The package invoices the load list: FRIG/SOAP the master and each child on the billing date,
  // every other line once, on the package's own date.
  passo("Gerando o Faturamento...");
  if (r.porFilho) {
    auto lista = ConsultaFaturamento("SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO ="
                                     " :seq_romaneio OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio"
                                     " ORDER BY SEQUENCIAL_ROMANEIO");
    lista->ParamByName("seq_romaneio")->SetAsFloat(romaneio);
    lista->Open();
    const int total = lista->RecordCount();
    auto fatura = ConsultaFaturamento("BEGIN\n  KOVRA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio, :data);\nEND;");
    fatura->ParamByName("data")->SetAsDate(Data);
    for (int i = 1; !lista->Eof(); lista->Next(), ++i) {
      const double cada = lista->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
      passo(QString("Gerando o Faturamento do Romaneio %1 (%2 de %3)...").arg(FloatToStr(cada)).arg(i).arg(total));
      fatura->ParamByName("seq_romaneio")->SetAsFloat(cada);
      ExecutaPacoteRomaneio(fatura.get(), "faturar o", cada);
      res.faturados.push_back(cada);
    }
  } else {
    auto fatura = ConsultaFaturamento(
        "BEGIN\n  "
        "KOVRA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio);\nEND;");
    fatura->ParamByName("seq_romaneio")->SetAsFloat(romaneio);
    ExecutaPacoteRomaneio(fatura.get(), "faturar o", romaneio);
    res.faturados.push_back(romaneio);
  }

  // Slips are made here only when no order's account sends its own remittance (types PM/PA),
  // the company puts the typed line on the DANFE and the load list has slips; the lines then go
  // into the notes.
  auto contas = ConsultaFaturamento(
      "SELECT COUNT(1) QUANTIDADE_CONTAS FROM KOVRA_VEN.PEDIDO P, "
      "KOVRA_FIN.ESPECIE_COBRANCA CE, "
      "KOVRA_FIN.CONTA_CORRENTE CC WHERE P.SEQUENCIAL_ROMANEIO = "
      ":SEQUENCIAL_ROMANEIO "
      "AND CE.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND "
      "CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE "
      "AND CC.TIPO_REMESSA IN ('PM','PA')");
  contas->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  contas->Open();
  if (contas->FieldByName("QUANTIDADE_CONTAS")->AsFloat() == 0 && p.linhaDigitavelDanfe && r.boletos) {
    res.boletos = true;
    passo("Atualizando Linha Digitável...");
    passo(QString("Gerando Boleto para os Títulos do Romaneio %1 ...").arg(FloatToStr(romaneio)));
    EtapaRomaneio("gerar os boletos do", romaneio, [&] { tela.boletos(romaneio); });
    auto linhas = ConsultaFaturamento(
        "BEGIN kovra_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, :p_codigo_empresa); END;");
    linhas->ParamByName("p_sequencial_romaneio")->SetAsFloat(romaneio);
    linhas->ParamByName("p_codigo_empresa")->SetAsFloat(r.empresa);
    ExecutaPacoteRomaneio(linhas.get(), "atualizar a linha digitável do", romaneio);
  }

  // The titles take their notes' numbers.
  passo("Numerando os Títulos das Notas...");
  EtapaRomaneio("numerar os títulos do", romaneio, [&] { Q_Atualiza_Nr_Titulo(romaneio); });

  // FRIG/SOAP load lists with representative's orders, or marked for distribution, are
  // distributed: by the package when the company distributes automatically, else by the clerk
  // on the outbound-note form when the clerk wants to.
  if (r.porFilho) {
    auto valida = ConsultaFaturamento(
        "SELECT DISTRIBUIR FROM KOVRA_VEN.ROMANEIO WHERE "
        "SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    valida->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    valida->Open();
    if (r.zirevevi || r.distribuir || valida->FieldByName("DISTRIBUIR")->AsString() == "C") {
      if (!p.distribuicaoAutomatica) {
        const bool sim = tela.perguntaDistribuicao();
        tela.distribuido(sim);
        if (sim) tela.distribuicaoManual();
      } else {
        tela.distribuido(true);
        res.zireveviAutomatico = true;
        auto zir = ConsultaFaturamento(
            "BEGIN\n  "
            "KOVRA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZIREVEVI("
            ":sequencial_romaneio, :data);\nEND;");
        zir->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
        zir->ParamByName("data")->SetAsDate(Data);
        ExecutaPacoteRomaneio(zir.get(), "gerar as notas zirevevi do", romaneio);
        EtapaRomaneio("numerar os títulos zirevevi do", romaneio, [&] { Q_Atualiza_Nr_Titulo_Zirevevi(romaneio); });
      }
    }
  }

  // The cargo manifest, when the company's own carrier makes it at invoicing (FRIG/SOAP: the
  // master's and each child's).
  if (GeraMDFeAutomatico(r.empresa)) {
    res.mdfe = true;
    passo("Gerando o MDFe do Romaneio...");
    auto mdfe = ConsultaFaturamento(r.porFilho ? "BEGIN\n"
                                                 "  FOR R IN (SELECT SEQUENCIAL_ROMANEIO FROM "
                                                 "KOVRA_VEN.ROMANEIO\n"
                                                 "             WHERE SEQUENCIAL_ROMANEIO = :seq_romaneio "
                                                 "OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio) LOOP\n"
                                                 "    "
                                                 "KOVRA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(R.SEQUENCIAL_"
                                                 "ROMANEIO, 1);\n"
                                                 "  END LOOP;\n"
                                                 "END;"
                                               : "BEGIN\n  "
                                                 "KOVRA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, "
                                                 "1);\nEND;");
    mdfe->ParamByName("seq_romaneio")->SetAsFloat(romaneio);
    ExecutaPacoteRomaneio(mdfe.get(), "gerar o MDFe do", romaneio);
  }

  // The stock hears of the invoiced load list; its failure names itself ("Erro ao comunicar com
  // o WebHooks") and takes the run back.
  EnviaWebhookReclassificacao(r.numero, "I");
  return res;
}
