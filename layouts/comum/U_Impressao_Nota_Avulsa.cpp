// The run, the note query and the single-sheet mechanism of the stand-alone notes' forms.
#include "U_Impressao_Nota_Avulsa.h"

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <Extenso.h>
#include <SysUtils.h>

#include <cmath>
#include <memory>

namespace {

const char *const Mascara = "###,###,##0.00";

// The number the current note of the run was given, while the run reserves.
struct TReserva {
  // Set for the length of a run whose numbering is not numeroProprio. While it is false the
  // functions below fall back on the number stored in NOTA_SAIDA.
  bool ativa = false;
  // sequencial names the note that numero belongs to. Readers compare it with their own note
  // first, so a number is not taken over by a note the run does not stand on.
  double sequencial = 0, numero = 0;
  // True when the current note receives a new number in this run. For a note already 'I' it stays
  // false and numero holds the stored number, so a reprint repeats what was printed before.
  bool numerada = false;
};
// State shared by the whole file. ExecutaNotasAvulsas fills it before each call of the layout;
// NumeroNotaAvulsa, NotaNumeradaAvulsa and MarcaNotaAvulsa read it, so their answers about a
// reserved number hold only inside that call.
TReserva reserva;

// The company's next number under the sequence table's lock.
double ReservaNumero(TComponent *Chamador, TDataSet &Nota, bool Salto) {
  // The locks taken here last until the open transaction ends, so this must run inside the run's
  // transaction. A rollback there gives the number back.
  double numero = ProximoNumeroNota(*Chamador, Nota);
  if (numero == 0) {
    MessageDlg(QString("A empresa %1 não tem sequência de notas (KOVRA_MAT.NOTA_SAIDA_SEQUENCIA): nada foi impresso.")
                   .arg(Nota.FieldByName("CODIGO_EMPRESA")->AsString()),
               mtError, {mbOK});
    // Leaves by the silent abort, since the clerk has just read the message. The run's handler
    // then discards the job.
    Abort();
  }
  // The number passes through qint64 so that its text has no decimals or exponent. With Salto a
  // number of more than six digits whose last six are zeros is skipped: 1000000 becomes 1000001,
  // while 999999 and 1000010 stay as they are.
  const QString texto = QString::number(qint64(numero));
  if (Salto && texto.size() > 6 && texto.endsWith("000000")) numero += 1;
  return numero;
}

QString Digitos(const QString &t) {
  QString d;
  for (QChar c : t)
    if (c.isDigit()) d += c;
  return d;
}

}  // namespace

// The three arguments are spliced into the text as they come. Colunas and Tabelas follow the last
// column and the last table directly, so each must begin with a comma; Condicoes must be whole
// "AND ..." lines ending in a line break. An empty argument adds nothing.
QString SqlNotasAvulsas(const QString &Colunas, const QString &Tabelas, const QString &Condicoes) {
  // TIPO_FRETE leaves here as '1' for 'C' and '2' for any other value, and the freight code below
  // tests these two, not the stored letters. A note with a rural property takes address, city,
  // state and registration from the property instead of the entity; an entity of state 'EX' gets
  // blanks there.
  return "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
         "       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA,\n"
         "       TO_CHAR(SYSDATE,'HH24:MI:SS')HORA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS,\n"
         "       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,\n"
         "       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO,\n"
         "       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES,\n"
         "       NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR,\n"
         "       NOTA_SAIDA.SEQUENCIAL_ROMANEIO, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,\n"
         "       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,\n"
         "       NOTA_SAIDA.CODIGO_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF,\n"
         "       ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME NOME_CLIENTE, CLIENTE.CODIGO_CLIENTE,\n"
         "       CLIENTE.SEQUENCIAL_REGIAO_VENDA, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,\n"
         "       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO,\n"
         "              PROPRIEDADE_RURAL.ENDERECO ||' '|| PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE,\n"
         "       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.BAIRRO,'') BAIRRO_CLIENTE,\n"
         "       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,DECODE(ENTIDADE.UF,'EX','',ENTIDADE.CEP),\n"
         "              PROPRIEDADE_RURAL.CEP) CEP_CLIENTE,\n"
         "       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,ENTIDADE.CIDADE,C.DESCRICAO) CIDADE_CLIENTE,\n"
         "       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,DECODE(ENTIDADE.UF,'EX','',ENTIDADE.UF),C.UF) UF_CLIENTE,\n"
         "       DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,DECODE(ENTIDADE.UF,'EX','',ENTIDADE.RG_INSCRICAO),\n"
         "              PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE,\n"
         "       DECODE(ENTIDADE.UF,'EX','',(CASE WHEN CONFIG_KOVRA.CALCULO_FATURAMENTO IN ('METODO_C')\n"
         "              THEN TRANSLATE(ENTIDADE.CPF_CNPJ,'0123456789.-/','0123456789') ELSE CLIENTE.CGC END)) CGC_CLIENTE,\n"
         "       ENTIDADE.E_MAIL, DECODE(ENTIDADE.UF,'EX','',ENTIDADE.TELEFONE) FONE_CLIENTE,\n"
         "       CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.ENDERECO_COBRANCA, CLIENTE.BAIRRO_COBRANCA,\n"
         "       CLIENTE.UF_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO,\n"
         "       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
         "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO'\n"
         "             ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
         "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, NOTA_SAIDA.PLACA_VEICULO,\n"
         "       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA, CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,\n"
         "       KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
         "       KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
         "       KOVRA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
         "       KOVRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
         "       KOVRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
         "       KOVRA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,\n"
         "       KOVRA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,\n"
         "       DECODE(KOVRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),0,NOTA_SAIDA.VALOR_IPI,\n"
         "              KOVRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)) VALOR_TOTAL_IPI" + Colunas + "\n"
         "  FROM KOVRA_MAT.NOTA_SAIDA, KOVRA_FIN.CLIENTE, KOVRA_VEN.TRANSPORTADORA, KOVRA_VEN.CATEGORIA_PEDIDO,\n"
         "       KOVRA.CONFIG_KOVRA, KOVRA_VEN.ENTIDADE, KOVRA_FIN.TIPO_CLIENTE, KOVRA_PEC.PROPRIEDADE_RURAL,\n"
         "       KOVRA_FIN.CEP CEP, KOVRA_FIN.CIDADE C, KOVRA_FIS.EMPRESA E" + Tabelas + "\n"
         " WHERE CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE\n"
         "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
         "   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)\n"
         "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)\n"
         "   AND CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE\n"
         "   AND PROPRIEDADE_RURAL.CEP = CEP.CEP(+)\n"
         "   AND CEP.CODIGO_CIDADE = C.ID_CIDADE(+)\n"
         "   AND NOTA_SAIDA.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n" + Condicoes +

         "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n"
         "   AND NOTA_SAIDA.ORIGEM = 'M'";
}

QString EntidadeOpcionalNotaAvulsa(QString SqlNotas) {
  // The replacement looks for this exact text of SqlNotasAvulsas; if the spacing of that join
  // changes there, nothing is replaced and no error appears. Moving the outer join to ENTIDADE
  // keeps the notes of a customer without entity, with the entity's columns null.
  return SqlNotas.replace("CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE", "CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE (+)");
}

// k counts from 0: with a width of 80, piece 1 holds characters 80 to 159. Past the end of the
// text the piece is empty, which the callers use to skip it.
QString PecaTexto(const QString &Texto, int Largura, int k) { return Texto.mid(k * Largura, Largura); }

// The number is first reduced to its digits, so stored punctuation does not matter: for "J",
// 00111222000133 prints as 00.111.222/0001-33. Any other kind is cut as a CPF, and so is "E" when
// Estrangeiro is false. A short number leaves its pieces empty but keeps the separators.
QString DocumentoNotaAvulsa(TDataSet &Nota, bool Estrangeiro) {
  const QString tipo = Nota.FieldByName("TIPO_PESSOA")->AsString();
  if (tipo == "E" && Estrangeiro) return "00.000.000/0000-00";
  const QString c = Digitos(Nota.FieldByName("CGC_CLIENTE")->AsString());
  if (tipo == "J")
    return c.mid(0, 2) + "." + c.mid(2, 3) + "." + c.mid(5, 3) + "/" + c.mid(8, 4) + "-" + c.mid(12, 2);
  return c.mid(0, 3) + "." + c.mid(3, 3) + "." + c.mid(6, 3) + "-" + c.mid(9, 2);
}

// Puts a point after the first digit: "5102" becomes "5.102". An empty code still gives the point
// alone.
QString CfopNotaAvulsa(TDataSet &Nota) {
  const QString cfop = Nota.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString().trimmed();
  return cfop.left(1) + "." + cfop.mid(1, 15);
}

// Gives an empty text when the company has no SIF, and the callers then print no line. Companies 2
// and 6, and 9 only when Empresa9 is set, name the firm found in the configuration; the others
// name the company of the note.
QString LinhaSifNotaAvulsa(TDataSet &Nota, bool Empresa9) {
  const QString sif = Nota.FieldByName("SIF")->AsString();
  if (Nota.FieldByName("SIF")->IsNull() || sif.isEmpty()) return {};
  const int empresa = Nota.FieldByName("CODIGO_EMPRESA")->AsInteger();
  const QString firma = empresa == 2   ? RetornaConfiguracao("firma_sif_empresa_2").toString()
                        : empresa == 6 ? RetornaConfiguracao("firma_sif_empresa_6").toString()
                        : empresa == 9 && Empresa9 ? RetornaConfiguracao("firma_sif_empresa_9").toString()
                                       : Nota.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString();
  return JuntaLinhas("MERCADORIA PRODUZIDA POR " + firma + " SIF " + sif);
}

// PorTipo reads TIPO_PESSOA_TRANSP, a column SqlNotasAvulsas does not select by itself, so a form
// that sets it must add the column through Colunas. Without PorTipo every carrier is treated as a
// company. A number of "." or a kind other than "J" and "F" is returned as stored.
QString DocumentoTransportadoraNotaAvulsa(TDataSet &N, bool PorTipo) {
  QString cgc = N.FieldByName("CGC_TRANSPORTADORA")->AsString();
  const QString tipo = PorTipo ? N.FieldByName("TIPO_PESSOA_TRANSP")->AsString() : QString("J");
  if (cgc == "." || (tipo != "J" && tipo != "F")) return cgc;
  if (Digitos(cgc).isEmpty())
    throw Exception(QString("O CNPJ/CPF \"%1\" da transportadora %2 da nota %3 não tem dígitos.")
                        .arg(cgc, N.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(), N.FieldByName("NOTA_SAIDA")->AsString()));
  return tipo == "J" ? FormataCNPJ(cgc) : FormataCPF(cgc);
}

// The query comes back open on its first row, so callers can loop without First, and they take
// over deleting it. A null Parametro binds nothing.
TQuery *ConsultaNotaAvulsa(TComponent *Chamador, const QString &Sql, const char *Parametro, const QVariant &Valor) {
  auto *q = new TQuery(Chamador);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(Sql);
  if (Parametro) q->ParamByName(Parametro)->SetValue(Valor);
  q->Open();
  return q;
}

// The highest company code among the selected notes decides for the whole selection: with notes of
// companies 2 and 9, only an entry for 9 matches. Without a match the function returns and the
// caller goes on with its own form.
void EntregaNotasAvulsas(TComponent *Chamador, TRDprint *RDprint,
                         std::initializer_list<std::pair<int, TLayoutNotaAvulsa>> Empresas) {
  std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(nullptr,
                                               "SELECT max(codigo_empresa) codigo_empresa FROM KOVRA_MAT.NOTA_SAIDA\n"
                                               " WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)",
                                               nullptr, {}));
  const double empresa = q->FieldByName("codigo_empresa")->AsFloat();
  q.reset();
  for (const auto &[codigo, layout] : Empresas)
    if (empresa == codigo) {
      layout(Chamador, RDprint);
      // The other layout has already printed the selection. The abort keeps the caller from going
      // on and printing the same notes again on its own form.
      Abort();
    }
}

// The abort leaves through ExecutaNotasAvulsas, which discards the job, so one note that is too
// long stops the printing of all the notes selected with it.
void LimiteItensNotaAvulsa() {
  Application->MessageBox("A nota possui mais itens que o permitido!", "Informação", MB_OK | MB_ICONINFORMATION);
  Abort();
}

// True only for the note the run stands on, and only if it is being numbered now. A reprint, or a
// call outside a numbering run, gives false.
bool NotaNumeradaAvulsa(TDataSet &Nota) {
  return reserva.ativa && reserva.numerada && reserva.sequencial == Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
}

// Layouts must take the number to print from here: while a note is being numbered, the NOTA_SAIDA
// field of the open query still holds the value from before the reservation.
double NumeroNotaAvulsa(TDataSet &Nota) {
  const double sequencial = Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  return reserva.ativa && reserva.sequencial == sequencial ? reserva.numero : Nota.FieldByName("NOTA_SAIDA")->AsFloat();
}

void MarcaNotaAvulsa(TComponent *Chamador, TDataSet &Nota, TMarcacaoAvulsa Como) {
  if (Nota.FieldByName("SITUACAO")->AsString() == "I") return;
  // no COMMIT of its own: the run commits once the job printed
  std::unique_ptr<TQuery> q(new TQuery(Chamador));
  q->SetDatabaseName("Data_Base");
  // The statement is put together from optional parts. NOTA_SAIDA is written when the run reserves
  // numbers or when no sequence is kept; UF only for a note numbered now. Titles get the note's
  // number in front of whatever follows their dash: with note 5678, "1234-1" becomes "5678-1". The
  // sequence is only ever raised: at 120, note 118 leaves it alone and note 121 moves it to 121.
  q->SQL()->SetText(
      QString("BEGIN\n"
      " UPDATE KOVRA_MAT.NOTA_SAIDA  \n"
      "        SET SITUACAO = 'I'%1 \n"
      "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n"
      " UPDATE KOVRA_FIN.TITULO_RECEBER T\n"
      "    SET NUMERO_TITULO = TO_CHAR(:nota)||DECODE(KOVRA.POS(T.NUMERO_TITULO,'-'),0,NULL,\n"
      "        SUBSTR(T.NUMERO_TITULO,KOVRA.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)))\n"
      "  WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
      "                                          FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "                                         WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida); \n%2"
      "END;")
          .arg(QString(reserva.ativa || !Como.sequencia ? ", \n        NOTA_SAIDA = :nota " : "") +
                   (Como.comUf && NotaNumeradaAvulsa(Nota) ? ", \n        UF = :UF " : ""),
               Como.sequencia ? " UPDATE KOVRA_MAT.NOTA_SAIDA_SEQUENCIA \n"
                                "    SET SEQUENCIA_NOTA = :nota     \n"
                                "  WHERE CODIGO_EMPRESA = :empresa \n"
                                "    AND SEQUENCIA_NOTA < :nota; \n"
                              : ""));
  // The parameters UF and empresa exist only when their part is in the text, so each condition
  // here must stay the same as the one that added the part; binding an absent parameter raises an
  // error. The parameter nota is always there, because the title update uses it.
  if (Como.comUf && NotaNumeradaAvulsa(Nota)) q->ParamByName("UF")->SetValue(Nota.FieldByName("UF_CLIENTE")->AsString());
  q->ParamByName("nota")->SetValue(NumeroNotaAvulsa(Nota));
  if (Como.sequencia) q->ParamByName("empresa")->SetValue(Nota.FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("sequencial_nota_saida")->SetValue(Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  // A note that gets no new number lets database errors pass unchanged; only for a newly numbered
  // one does the message need the number and the key.
  if (!NotaNumeradaAvulsa(Nota)) return q->ExecSQL();
  // the run rolls back: the clerk learns which note could not take its number
  try {
    // EAbort is caught first because it is itself an Exception: without that clause a silent abort
    // would turn into an error message.
    q->ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const Exception &e) {
    throw Exception(QString("A nota %1 (sequencial %2) não pôde ser numerada: %3")
                        .arg(QString::number(qint64(NumeroNotaAvulsa(Nota))), Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsString(),
                             e.Message()));
  }
}

TQuebraPaginaA::TQuebraPaginaA(TRDprint &P, const TTransporteA &T, int Linhas, int Todas, int PrimeiraLinha,
                               std::function<void()> Rodape, std::function<void()> Cabecalho)
    : linha(PrimeiraLinha), totalLinhas(Linhas), folhasRestantes(std::ceil(double(Todas) / (T.n - 1))), P(P), T(T),
      rodape(std::move(Rodape)), cabecalho(std::move(Cabecalho)) {}

// Meant to be called before a row is printed; it leaves linha where the row goes. It reads total
// and folha but adds nothing to them: the caller keeps both up to date, and folha is only set back
// to 0 here when a new sheet starts.
void TQuebraPaginaA::VerificaQuebraPagina() {
  // A sheet is full after T.n rows, or one fewer once a total has been brought forward, since that
  // line takes a row: with n = 20 the first sheet holds 20 rows and the next ones 19. Notes of up
  // to n rows do not break on this count. When linhaServicos is set, passing ultimaLinhaServicos
  // breaks the sheet as well.
  if ((folha >= T.n - continuacao && totalLinhas > T.n) || (linhaServicos && *linhaServicos > ultimaLinhaServicos)) {
    transportando = true;
    if (!T.transporteNaLinha) ++linha;
    P.Imp(linha, T.colunaTransporte, T.transportar + FormatFloat("##,###,##0.00", total));
    // The footer belongs to the sheet being left, so it is printed before the page changes. linha
    // is set after the header, which overrides any line the header left behind. When no sheets
    // remain, only the carried total is printed and the rows go on on the same sheet.
    if (folhasRestantes != 0) {
      rodape();
      P.Novapagina();
      cabecalho();
      linha = T.linhaCorpo;
      folhasRestantes -= 1;
      folha = 0;
    }
  }
  if (!T.verificacao) ++linha;
  // transportando stays set while the total is zero, so the brought-forward line waits for a later
  // call that finds a value. With totalNaoNulo a negative total is brought forward too. The line
  // takes a row of the sheet, hence continuacao, and the services' line moves down with it.
  if (transportando && (T.totalNaoNulo ? total != 0 : total > 0)) {
    P.Imp(linha, T.colunaDeTransporte, T.deTransporte + FormatFloat("###,###,##0.00", total));
    continuacao = 1;
    transportando = false;
    ++linha;
    if (linhaServicos) ++*linhaServicos;
  }
}

void PaginaNotaAvulsa(TRDprint &P, int Linhas, int Colunas, TTamanhoQteLPP Lpp) {
  P.SetTamanhoQteLinhas(Linhas);
  P.SetTamanhoQteColunas(Colunas);
  P.SetTamanhoQteLPP(Lpp);
  P.SetFonteTamanhoPadrao(S20cpp);
}

void ExecutaNotasAvulsas(TComponent *Chamador, TRDprint &P, bool ComSetup, const std::function<void(TQuery &)> &Nota,
                         const QString &SqlNotas, TNumeracaoAvulsa Numeracao, bool ReservaNaPrevia,
                         const std::function<void(TQuery &)> &Parametros) {
  TDatabase *db = DataModule_Library->Database1;
  // When the caller already has a transaction open, this run neither commits nor rolls back: both
  // are left to the caller, also after an error, which is passed on.
  const bool propria = !db->InTransaction();
  if (propria) db->StartTransaction();
  std::unique_ptr<TQuery> notas(new TQuery(Chamador));
  // a layout may hand its selection to another one's run
  struct Restaura {
    // Restoring in the destructor covers exceptions as well, so an inner run that aborts leaves
    // the outer run's reservation as it was.
    TReserva antes = reserva;
    ~Restaura() { reserva = antes; }
  } restaura;
  // The members not named here return to zero and false, so nothing of an earlier note is left
  // over.
  reserva = {Numeracao != numeroProprio};
  try {
    notas->SetDatabaseName("Data_Base");
    notas->SQL()->SetText(SqlNotas);
    if (Parametros) Parametros(*notas);
    notas->Open();
    P.Abrir();
    if (ComSetup && !P.Setup()) Abort();
    for (notas->First(); !notas->Eof();) {
      if (reserva.ativa) {
        // The number is fixed before the layout runs because the layout prints it. The marking of
        // the previous note was done in this same transaction, so this read already sees it.
        reserva.sequencial = notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
        // numeroSempreSalto numbers every note not yet printed; the other reserving modes do so
        // only with controla_formulario 0 and otherwise use the number already stored.
        reserva.numerada = notas->FieldByName("SITUACAO")->AsString() != "I" &&
                           (Numeracao == numeroSempreSalto || RetornaConfiguracao("controla_formulario").toDouble() == 0);
        // Every reserving mode but numeroReservado skips the numbers that end in six zeros.
        reserva.numero = reserva.numerada ? ReservaNumero(Chamador, *notas, Numeracao != numeroReservado)
                                          : notas->FieldByName("NOTA_SAIDA")->AsFloat();
      }
      Nota(*notas);
      notas->Next();
      // The page changes only when another note follows, so the job does not end with an empty
      // sheet.
      if (!notas->Eof()) P.Novapagina();
    }
    notas->Close();
    // The rollback comes before Fechar so that the sequence lock is not held while the clerk looks
    // at the preview. The numbers shown are then no longer reserved, hence the disabled print
    // button. With ReservaNaPrevia the transaction stays open and Fechar decides.
    if (reserva.ativa && P.OpcoesPreview()->Preview() && !ReservaNaPrevia) {
      // the numbers are given only to a printed job
      P.OpcoesPreview()->SetBotaoImprimir(Inativo);
      if (propria) db->Rollback();
    }
    P.Fechar();
    // After a preview that was already rolled back no transaction is open and this is skipped.
    // Otherwise numbers and marks are kept only if the job was printed; closing without printing
    // undoes them.
    if (propria && db->InTransaction()) {
      if (P.Impresso()) db->Commit();
      else db->Rollback();
    }
  } catch (...) {
    P.Descartar();
    if (propria && db->InTransaction()) db->Rollback();
    throw;
  }
}

void ImprimeBandaNotaAvulsa(TRDprint &P, const TBanda &Banda, TDataSet &Nota, TDataSet &d, int Linha,
                            const QString &Descricao) {
  // Plain fields come from d, while the computed "@" values come from the note, so an item or
  // title band can mix both. Linha 0 leaves each field on its own line; any other value puts the
  // whole band on that line.
  for (const TCampoNota &c : Banda) {
    QString v;
    if (*c.campo != '@') {
      // An empty campo skips the dataset and prints just the field's fixed text. A field with a
      // mask is read as a number, so a null prints as zero in that mask.
      if (*c.campo)
        v = *c.formato ? FormatFloat(c.formato, d.FieldByName(c.campo)->AsFloat()) : d.FieldByName(c.campo)->AsString();
      ImprimeCampoNota(P, c, Linha ? Linha : c.linha, v);
      continue;
    }
    const QLatin1StringView campo(c.campo);
    // "@CNPJ" and "@DOCUMENTO" differ only for kind "E": the zero mask against the CPF cut.
    // "@FRETE" shows the amount only for type '2', because a CIF freight is already in the price
    // of the goods. An unknown "@" name leaves the value empty.
    if (campo == "@NUMERO") v = FormatFloat("000000", NumeroNotaAvulsa(Nota));
    else if (campo == "@CFOP") v = CfopNotaAvulsa(Nota);
    else if (campo == "@CNPJ") v = DocumentoNotaAvulsa(Nota);
    else if (campo == "@DOCUMENTO") v = DocumentoNotaAvulsa(Nota, false);
    else if (campo == "@IE")
      v = Nota.FieldByName("TIPO_PESSOA")->AsString() == "E" ? QString("ISENTO")
                                                            : Nota.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString();
    else if (campo == "@FRETE")
      v = Nota.FieldByName("TIPO_FRETE")->AsString() == "2" ? FormatFloat(Mascara, Nota.FieldByName("FRETE")->AsFloat())
                                                           : QString("0,00");
    else if (campo == "@DESCRICAO") v = Descricao;
    ImprimeCampoNota(P, c, Linha ? Linha : c.linha, v);
  }
}

QString SqlObservacoesGrupoNotaAvulsa(const QString &Condicao, const QString &Parametro) {
  // An observation counts only if the product's ICMS group, the note's order category, the region
  // of the customer's state and the item's tax situation all match. Parametro is the bare name,
  // without colon; ObservacoesGrupoNotaAvulsa binds "sequencial_nota" and relies on the default
  // being that name. Condicao must be whole "AND" lines.
  return " SELECT V.OBSERVACAO FROM ( \n"
         " SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO \n"
         "   FROM KOVRA_VEN.ITEM_GRUPO_ICMS, KOVRA_VEN.GRUPO_ICMS, KOVRA_MAT.ESTADO, KOVRA_MAT.NOTA_SAIDA,\n"
         "        KOVRA_MAT.ITEM_NOTA_SERVICO, KOVRA_FIN.CLIENTE, KOVRA_VEN.PRODUTO\n"
         " WHERE ESTADO.UF = CLIENTE.UF\n"
         "   AND PRODUTO.SEQUENCIAL_GRUPO_ICMS              = GRUPO_ICMS.ID_GRUPO_ICMS\n"
         "   AND GRUPO_ICMS.ID_GRUPO_ICMS                   = ITEM_GRUPO_ICMS.ID_GRUPO_ICMS\n"
         "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA           = :" + Parametro + "\n"
         "   AND CLIENTE.CODIGO_CLIENTE                     = NOTA_SAIDA.CODIGO_CLIENTE\n"
         "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO      = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA    = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND PRODUTO.CODIGO_PRODUTO                     = TO_CHAR(ITEM_NOTA_SERVICO.CODIGO_PRODUTO)\n"
         "   AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF\n"
         "   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA  = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA\n"
         "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n" + Condicao +
         "   ) V ";
}

QStringList ObservacoesGrupoNotaAvulsa(TComponent *Chamador, TDataSet &Nota, const QString &Condicao) {
  std::unique_ptr<TQuery> o(ConsultaNotaAvulsa(Chamador, SqlObservacoesGrupoNotaAvulsa(Condicao), "sequencial_nota",
                                               Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  QStringList textos;
  for (; !o->Eof(); o->Next()) textos << o->FieldByName("OBSERVACAO")->AsString();
  return textos;
}

std::unique_ptr<TQuery> TitulosNotaAvulsa(TDataSet &Nota) {
  std::unique_ptr<TQuery> t(new TQuery);
  t->SetDatabaseName("Data_Base");
  // CONFIG_KOVRA is joined without a condition and so has to hold a single row; a second one would
  // repeat every title. The configuration chooses which due date is printed, but the order always
  // follows the current due date, even when the original one is shown.
  t->SQL()->SetText(
      " SELECT decode(c.impressao_vencimento_fat, 'O', t.data_vencimento_original, t.data_vencimento) data_vencimento, \n"
      "        T.VALOR, T.NUMERO_TITULO\n"
      "   FROM KOVRA.CONFIG_KOVRA C, KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
      "        KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.ESPECIE_TITULO ESP_TIT\n"
      "  WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "    AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "    AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
      "    AND ESP_TIT.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "  ORDER BY T.DATA_VENCIMENTO");
  t->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  t->Open();
  return t;
}

// c needs five columns, in the order code, base, observation, tax and rate. The title goes on
// Linha and the rows start below it; the last row used is returned, or Linha unchanged when there
// are none. With NaturezaInteira 5102.01 counts as 5102, and rows that become equal print once.
int ImprimeTabelaIcmsNotaAvulsa(TComponent *Chamador, TRDprint &P, TDataSet &Nota, int Linha, const std::vector<int> &c,
                                const QString &Titulo, int ColunaTitulo, bool NaturezaInteira) {
  std::unique_ptr<TQuery> t(ConsultaNotaAvulsa(Chamador,
                                               QString("SELECT DISTINCT %1, \n"
                                               "       BASE_CALCULO, \n"
                                               "       ALIQUOTA,   \n"
                                               "       IMPOSTO_DEBITADO, \n"
                                               "       SUBSTR(OBSERVACAO,1,20) OBSERVACAO \n"
                                               "  FROM KOVRA_FIS.TRIBUTACAO_SAIDA \n"
                                               " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA \n"
                                               "   AND CODIGO_TIPO_IMPOSTO = 1 \n"
                                               "   AND CODIGO_TIPO_TRIBUTACAO = 1           ")
                                                   .arg(NaturezaInteira ? "TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO"
                                                                        : "CODIGO_NATUREZA_OPERACAO"),
                                               "SEQUENCIAL_NOTA_SAIDA", Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  if (!t->Eof() && !Titulo.isEmpty()) P.Imp(Linha, ColunaTitulo, Titulo);
  for (; !t->Eof(); t->Next()) {
    ++Linha;
    P.Imp(Linha, c[0], AlinhaDireita(t->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
    P.Imp(Linha, c[1], AlinhaDireita(FormatFloat("#,###,##0.00", t->FieldByName("BASE_CALCULO")->AsFloat()), 12));
    P.Imp(Linha, c[2], AlinhaEsquerda(t->FieldByName("OBSERVACAO")->AsString(), 22));
    P.Imp(Linha, c[3], AlinhaDireita(FormatFloat("#,###,##0.00", t->FieldByName("IMPOSTO_DEBITADO")->AsFloat()), 12));
    P.Imp(Linha, c[4], FormatFloat("##0.00", t->FieldByName("ALIQUOTA")->AsFloat()));
  }
  return Linha;
}

void ImprimeClassificacoesNotaAvulsa(TComponent *Chamador, TRDprint &P, TDataSet &Nota, int Linha,
                                     const std::vector<int> &Colunas, int Limite) {
  std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(Chamador,
                                               " SELECT DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, \n"
                                               "        CF.codigo_ncm Classificacao_Fiscal \n"
                                               "   FROM KOVRA_FIS.Classificacao_Fiscal CF, KOVRA_VEN.PRODUTO P, KOVRA_MAT.ITEM_NOTA_SERVICO NS\n"
                                               "  WHERE CF.Id_Classificacao_Fiscal(+)       = P.Id_Classificacao_Fiscal \n"
                                               "    AND P.Codigo_Produto(+)                 = TO_CHAR(NS.Codigo_Produto) \n"
                                               "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ",
                                               "SEQ_NOTA", Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  const int n = int(Colunas.size());
  // Fills each line from left to right: with four columns the sixth entry (k = 5) lands on the
  // next line in the second column. Limite 0 prints them all. Colunas must not be empty, since its
  // size is the divisor.
  for (int k = 0; (!Limite || k < Limite) && !q->Eof(); ++k, q->Next())
    P.Imp(Linha + k / n, Colunas[size_t(k % n)],
          q->FieldByName("Codigo_Classificacao")->AsString() + "-" + q->FieldByName("Classificacao_Fiscal")->AsString());
}

namespace {

// Prints one note. An object is made for each note, so the line counters, the running total and
// the closing flag start afresh without being reset.
class TFormulario {
public:
  TFormulario(TComponent *C, TRDprint &P, const TFormularioAvulsa &L, TQuery &N) : C(C), P(P), L(L), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  const TFormularioAvulsa &L;
  TQuery &N;
  // linha is the row on the sheet, corpo the body lines used so far. A single-sheet form compares
  // corpo with its limit at the end of the body; a continuous form gives both to
  // ImprimeTransporte, which changes them when the sheet changes.
  int linha = 0, corpo = 0;
  double total = 0;        // of the items printed, carried on a continuous form
  bool fechando = false;   // past the body: pieces at their fixed rows
  QString descricao;

  bool Continua() const { return L.continuacao.limite > 0; }
  // Also runs for each further sheet of a continuous form, which is why it sets both counters
  // back. The titles and the amount in words are not part of it and so appear on the first sheet
  // only.
  void Cabecalho() {
    Banda(L.cabecalho, N);
    linha = L.linhaItens;
    corpo = 0;
  }
  // The next body line's row.
  void Proxima() {
    // The row moves on before anything is printed, so with linhaItens at 30 the first item stands
    // on row 31. On a continuous form this call may change the sheet, so linha must be read after
    // it and not before.
    ++linha;
    ++corpo;
    if (Continua()) ImprimeTransporte(P, L.continuacao, linha, corpo, total, false, [this] { Cabecalho(); });
  }
  void Banda(const TBanda &b, TDataSet &d, int linhaBanda = 0);
  void Pecas(const QString &texto, const TTextoEmPecas &p);
  int Extenso();
  void Titulos(int linhaExtenso);
  void Itens(TQuery &i);
  void Corpo();
  void Fechamento(TQuery &i);
};

void TFormulario::Banda(const TBanda &b, TDataSet &d, int linhaBanda) {
  // When the form breaks descriptions into pieces, the band gets only the first one; Itens prints
  // the rest below it.
  ImprimeBandaNotaAvulsa(P, b, N, d, linhaBanda, L.descricao.largura ? descricao.left(L.descricao.largura) : descricao);
}

// Each piece that is not empty on the current row, counted as a body line.
void TFormulario::Pecas(const QString &texto, const TTextoEmPecas &p) {
  for (int k = 0; k < p.pecas; ++k) {
    const QString peca = PecaTexto(texto, p.largura, k);
    if (peca.isEmpty()) continue;
    // Inside the body of a continuous form each piece first asks for its row, which may change the
    // sheet. Elsewhere the piece is printed on the current row and linha then moves on, so it ends
    // on the next free row. A colunaSeguintes of 0 keeps further pieces in the first column.
    const bool corrido = Continua() && !fechando;
    if (corrido) Proxima();
    P.Imp(linha, k && p.colunaSeguintes ? p.colunaSeguintes : p.coluna, peca);
    if (corrido) continue;
    ++linha;
    ++corpo;
  }
}

// The row of the last amount-in-words piece.
int TFormulario::Extenso() {
  TExtenso extenso;
  extenso.SetValue(N.FieldByName("VALOR_TOTAL")->AsFloat());
  const QString texto = extenso.Text().toUpper();
  int l = L.linhaExtenso;
  // Holds up to 240 characters. A text of 100 takes two rows and returns linhaExtenso + 1, from
  // which the title bands may count their lines.
  for (int k = 0; k < 3; ++k) {
    const QString peca = PecaTexto(texto, 80, k);
    if (peca.isEmpty()) continue;
    if (k) ++l;
    P.Imp(l, L.colunaExtenso, RemoveCaracteresEspeciais(peca));
  }
  return l;
}

void TFormulario::Titulos(int linhaExtenso) {
  std::unique_ptr<TQuery> t = TitulosNotaAvulsa(N);
  int l = L.linhaTitulosCorridos, col = 1;
  for (size_t k = 0; !t->Eof(); t->Next(), ++k) {
    if (L.linhaTitulosCorridos) {
      const QString texto = t->FieldByName("NUMERO_TITULO")->AsString() + "  " + t->FieldByName("DATA_VENCIMENTO")->AsString() +
                            "  " + FormatFloat(Mascara, t->FieldByName("VALOR")->AsFloat());
      // col is where the entry would start. With the limit at 130 and entries of 40 characters,
      // the first two start at 1 and 51; a third at 101 would reach 141, so it goes to column 1 of
      // the next line.
      if (texto.size() + col > L.fimTitulosCorridos) {
        ++l;
        col = 1;
      }
      P.Imp(l, col, texto);
      col += int(texto.size()) + 10;
    } else if (k < L.titulos.size()) {
      // The fields go one at a time because the band function puts a whole band on the single line
      // it is given, while the fields of a title may stand on different lines. Titles beyond the
      // last band are not printed.
      for (const TCampoNota &c : L.titulos[k])
        ImprimeBandaNotaAvulsa(P, {c}, N, *t, L.titulosNaLinhaExtenso ? linhaExtenso + c.linha : c.linha);
    }
  }
}

void TFormulario::Itens(TQuery &i) {
  linha = L.linhaItens;
  corpo = 0;
  // The explicit First lets the same query be walked again later for the receipt.
  for (i.First(); !i.Eof(); i.Next()) {
    // A sheet change here carries the total of the items before this one, since its value is added
    // only after its first line is printed.
    Proxima();
    descricao = L.descricao.largura
                    ? JuntaLinhas(RemoveCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString()))
                    : i.FieldByName("DESCRICAO")->AsString();
    Banda(L.itens, i, linha);
    // a sheet changing on a further piece already carries this item
    total += i.FieldByName("VALOR_TOTAL")->AsFloat();
    // With a width of 40, a description of 95 characters prints 0 to 39 in the band and then 40 to
    // 79 and 80 to 94 on two further rows. Text beyond the allowed number of pieces is left out.
    for (int k = 1; L.descricao.largura && k < L.descricao.pecas && descricao.size() > k * L.descricao.largura; ++k) {
      Proxima();
      P.Imp(linha, L.descricao.coluna, PecaTexto(descricao, L.descricao.largura, k));
    }
  }
}

void TFormulario::Corpo() {
  // After the items linha still stands on the last printed row. The single-sheet path prints
  // before it moves on, so it has to step down first; on a continuous form Proxima does that.
  if (!Continua()) ++linha;
  Pecas(JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString()), L.observacaoCorpo);
  for (const QString &o : ObservacoesGrupoNotaAvulsa(C, N)) Pecas(JuntaLinhas(o), L.observacaoGrupo);
  // This blank row is not counted in corpo, so it does not use up the form's limit.
  if (corpo < L.limiarBranco) ++linha;
  if (L.colunaFrete && N.FieldByName("TIPO_FRETE")->AsString() == "1" && N.FieldByName("FRETE")->AsFloat() > 0) {
    if (Continua()) Proxima();
    P.Imp(linha, L.colunaFrete, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ " +
                                    FormatFloat("#,###,##0.00", N.FieldByName("FRETE")->AsFloat()));
    // The freight sentence counts as a body line; on a continuous form Proxima has already counted
    // it.
    if (!Continua()) ++corpo;
  }
  // The limit is tested once the whole body has been sent to the job, before the note is marked.
  // Going over it aborts the run, so the rows already sent are discarded with it.
  if (!Continua() && corpo > L.limite) LimiteItensNotaAvulsa();
}

void TFormulario::Fechamento(TQuery &i) {
  // From here on texts stand in fixed boxes, so Pecas must no longer carry totals or change the
  // sheet, even on a continuous form.
  fechando = true;
  Banda(L.totais, N);
  Banda(L.transporte, N);
  // sifDaEmpresa builds the sentence from the company's own name without testing whether there is
  // a SIF. The second test of empresaSemSif makes 0 mean that no company is left out.
  const QString sif = L.sifDaEmpresa ? "MERCADORIA PRODUZIDA POR " + N.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString() +
                                           " SIF " + N.FieldByName("SIF")->AsString()
                      : N.FieldByName("CODIGO_EMPRESA")->AsInteger() == L.empresaSemSif && L.empresaSemSif
                          ? QString()
                          : LinhaSifNotaAvulsa(N, L.firmaEmpresa9);
  const QString adicionais =
      N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull() ? QString() : JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
  // The additional text starts at linhaAdicionais, but a printed SIF line moves it to the row
  // below that line unless adicionaisNaLinha puts it back. With linhaAdicionais 0 it waits until
  // after the ICMS table and goes on the row below the table's last one.
  linha = L.linhaAdicionais;
  if (L.sif.coluna && !sif.isEmpty()) {
    linha = L.sif.linha;
    for (int k = 0; k < (L.sif.largura ? L.pecasSif : 1); ++k)
      if (const QString peca = L.sif.largura ? PecaTexto(sif, L.sif.largura, k) : sif; !peca.isEmpty()) P.Imp(linha++, L.sif.coluna, peca);
  }
  if (L.adicionaisNaLinha) linha = L.linhaAdicionais;
  if (L.linhaAdicionais && !adicionais.isEmpty()) Pecas(adicionais, L.adicionais);
  if (!L.colunasTabela.empty())
    linha = ImprimeTabelaIcmsNotaAvulsa(C, P, N, L.linhaTabela, L.colunasTabela, L.tituloTabela, L.colunaTituloTabela);
  if (!L.linhaAdicionais && !adicionais.isEmpty()) {
    ++linha;
    Pecas(adicionais, L.adicionais);
  }
  if (!L.colunasClassificacao.empty())
    ImprimeClassificacoesNotaAvulsa(C, P, N, L.linhaClassificacao, L.colunasClassificacao, L.limiteClassificacao);
  Banda(L.canhoto, N);
  // The receipt repeats the items one row each, with only the first piece of each description, so
  // its height follows the number of items.
  int l = L.linhaReciboItens;
  for (i.First(); !L.reciboItens.empty() && !i.Eof(); i.Next(), ++l) {
    descricao = JuntaLinhas(RemoveCaracteresEspeciais(i.FieldByName("DESCRICAO")->AsString()));
    Banda(L.reciboItens, i, l);
  }
}

void TFormulario::Imprime() {
  // An item with unit '0' shows zero as quantity and unit price but keeps its total, so it still
  // adds to the carried amount. The order is that of the item key and applies to the body and the
  // receipt alike.
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(
      C,
      QString(" SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,\n"
              "        NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
              "        NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
              "        %1 CODIGO_UNIDADE_MEDIDA, CF.Codigo_Classificacao\n"
              "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
              "WHERE SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA\n"
              "  AND  P.Codigo_Produto (+)         = TO_CHAR(NS.Codigo_Produto)\n"
              "  AND CF.Id_Classificacao_Fiscal(+) =  P.Id_Classificacao_Fiscal\n"
              "ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")
          .arg(L.unidadePeso ? "NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA)" : "NS.CODIGO_UNIDADE_MEDIDA"),
      "SEQ_NOTA", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  // Header and titles come first because they belong to the first sheet, and the closing bands
  // come last because they stand on whichever sheet the body ended on.
  Cabecalho();
  Titulos(L.linhaExtenso ? Extenso() : 0);
  Itens(*i);
  Corpo();
  Fechamento(*i);
  // Marking is the last step, so a note stopped by the line limit never reaches it. The marks
  // become final only when the run commits.
  MarcaNotaAvulsa(C, N);
}

}  // namespace

void ImprimeFormularioAvulsa(TComponent *Chamador, TRDprint *RDprint, const TFormularioAvulsa &L) {
  TRDprint &P = *RDprint;
  // The page size and line spacing are set before the run opens the job. The printer set-up is
  // always shown, and cancelling it aborts before any note is numbered.
  PaginaNotaAvulsa(P, L.linhas, L.colunas, L.lpp);
  if (L.gerenciador) P.SetUsaGerenciadorImpr(true);
  ExecutaNotasAvulsas(Chamador, P, true, [&](TQuery &N) { TFormulario(Chamador, P, L, N).Imprime(); },
                      SqlNotasAvulsas(L.colunasNotas));
}
