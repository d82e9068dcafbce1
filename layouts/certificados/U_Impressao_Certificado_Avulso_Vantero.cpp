// Vantero's certificate and the Vantero sheet every Vantero plant's certificate and guide runs.
#include "U_Impressao_Certificado_Avulso_Vantero.h"

#include "FloatFormat.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include <optional>

namespace FolhaVantero {
namespace {

constexpr int MaximoLinhas = 8;    // the most lines an observation keeps

}  // namespace

void Imprime(TComponent **Form, const TMembro &M) {
  TContextoCertificadoNota &f = ContextoCertificadoNota(**Form);
  const bool guia = M.observacao == TObservacao::Guia;
  TRDprint *p = f.RDprint1;
  std::optional<TPaginaGuardada> guardada;
  if (M.linhasPagina) {
    guardada.emplace(p);
    p->SetTamanhoQteLPP(TTamanhoQteLPP(M.lppPagina));
    p->SetTamanhoQteLinhas(M.linhasPagina);
  }
  const TVariante &v = f.VerificaProdutoComestivelNaoComestivel() == 1 ? M.comestivel : M.naoComestivel;
  const int primeira = v.primeiraLinha, regiao = v.linhasRegiao, fora = primeira + regiao, peca = M.peca;
  const auto linhasDe = [peca](int Caracteres) { return (Caracteres + peca - 1) / peca; };
  TQuery *r = f.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };

  r->First();
  const QString consignatario = campo("CONSIGNATARIO"), embarcador = campo("EMBARCADOR");
  // VerificaDiversos compares with these: left empty, a note of one customer would leave the
  // dialog deciding "DIVERSOS" for its later prints.
  f.Consignatario_Ini = consignatario;
  f.Destino_Ini = campo("DESTINO");

  // A certificate's observation beyond the eight lines it may keep is not printed.
  QString memo = Trim(f.Memo1->Text());
  if (!guia) memo = memo.left(MaximoLinhas * peca);
  const int n = memo.length();
  const bool semLinhas = guia && (n == 1 || n > MaximoLinhas * peca);
  const int reservadas = semLinhas ? 0 : linhasDe(n);
  int ultimoX = semLinhas ? primeira : fora - 1 - reservadas;

  int linha = primeira, itens = 0;
  double peso = 0, quantidade = 0;
  QString resto = memo;

  // the day every sheet's closing block is dated by: one print, one date
  const TDateTime hoje = Date();
  const QString dia = FormatDateTime("DD", hoje), mes = RetornaMesExtenso(DateTimeToQDateTime(hoje).date().month()),
                ano = FormatDateTime(M.mascaraAno, hoje);
  const auto fecha = [&](TBloco Bloco) {
    const TAjuste &a = v.ajustes[Bloco];
    const bool quebra = Bloco != Fim;
    const auto lugar = [&](const TLugar &l, const QString &Texto) { imp(l.linha, l.coluna, Texto); };
    QString serie = f.edSerie->Text();
    short colunaSerie = v.serie.coluna;
    if (M.serieTres && serie == "1") {
      serie = "3";
      if (a.colunaSerieTres) colunaSerie = a.colunaSerieTres;
    }
    lugar(v.notas, campo("NOTAS"));
    imp(v.serie.linha, colunaSerie, serie);
    lugar(v.peso, AlinhaDireita(FormatFloat(",0.000", peso), 15));
    lugar(v.quantidade, AlinhaDireita(FormatFloat(",0.00", quantidade), 10));
    if (f.edGrau1->Text() != "0") lugar(v.graus, f.edGrau1->Text() + " " + f.edGrau2->Text());
    lugar(v.pontoEmbarque, campo("PONTO_EMBARQUE"));
    imp(v.remetente.linha, quebra && v.remetenteQuebra ? v.remetenteQuebra : v.remetente.coluna, campo("REMETENTE"));
    lugar(v.firma, M.campoFirma ? campo(M.campoFirma) : QString(M.firma));
    imp(v.consignatario.linha, quebra && v.consignatarioQuebra ? v.consignatarioQuebra : v.consignatario.coluna,
        consignatario);
    lugar(v.sif, "SIF - " + (!M.sifDoDialogo || Trim(f.EdtSif->Text()).isEmpty() ? campo("SIF") : f.EdtSif->Text()));
    lugar(v.embarcador, embarcador);
    const QString meio = f.edMeioTransporte->Text();
    lugar(v.transporte, meio.isEmpty() ? "ROD: " + f.edPlaca->Text() : meio);
    lugar(v.destino, campo("DESTINO"));
    const QTime hora = f.ZoruzoDateTimeEdit3->Time();
    if (hora.isValid() && (hora.hour() || hora.minute()))
      lugar(v.horaLacre, TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0)));
    else if (M.lacreZero)
      lugar(v.horaLacre, M.lacreZero);
    lugar(v.numeroLacre, f.edNumeroLacre->Text());
    imp(v.vias.linha, a.colunaVias ? a.colunaVias : v.vias.coluna, FormatFloat("00", f.edVias->Value()));
    const TFonte fonteData = M.dataNormal && !a.dataComp17 ? normal : comp17;
    const auto data = [&](const TLugar &l, const QString &Texto) { p->ImpF(l.linha, l.coluna, Texto, fonteData); };
    data(v.local, AlinhaDireita(campo("PONTO_EMBARQUE"), 30));
    data(v.dia, dia);
    data(v.mes, mes);
    data(v.ano, ano);
  };
  const auto novaFolha = [&](TBloco Bloco) {
    fecha(Bloco);
    linha = primeira;
    p->Novapagina();
    peso = quantidade = 0;
  };
  const auto pecaObservacao = [&] {
    const QString texto = f.RemoveChar(Trim(resto.left(peca)));
    if (!texto.isEmpty()) imp(linha, v.colunaObservacao, texto);
    resto.remove(0, peca);
    ++linha;
  };
  const auto risco = [&] { imp(linha++, v.colunaRisco, ReplicaCaractere('x', peca)); };

  // Fetched before anything prints: a report without one of them fails with nothing on paper.
  TField *codigo = v.colunaCodigo ? r->FieldByName("CODIGO_PRODUTO_SIF") : nullptr;
  TField *descricao = r->FieldByName("DESCRICAO"), *pesoLinha = r->FieldByName("PESO"),
         *quantidadeLinha = r->FieldByName("QUANTIDADE"), *embalagem = r->FieldByName("NATUREZA_VOLUME");
  while (!r->Eof()) {
    ++itens;
    if (itens + reservadas > regiao && linha == fora) novaFolha(QuebraItens);
    const double pesoItem = pesoLinha->AsFloat(), quantidadeItem = quantidadeLinha->AsFloat();
    if (codigo) imp(linha, v.colunaCodigo, codigo->AsString());
    imp(linha, v.colunaDescricao, descricao->AsString());
    imp(linha, v.colunaPeso, FormatFloatRight(",0.000", pesoItem, 15));
    imp(linha, v.colunaQuantidade, FormatFloatRight(",0.00", quantidadeItem, 10));
    imp(linha, v.colunaEmbalagem, embalagem->AsString());
    quantidade += quantidadeItem;
    peso += pesoItem;
    r->Next();
    ++linha;
    // The dialog decides "DIVERSOS" at its first call and keeps the row of its last: the rows
    // between change neither.
    if (itens == 1 || r->Eof()) f.VerificaDiversos();
    // the first sheet's observation, on the lines kept for it
    if (!resto.isEmpty() && itens == regiao - reservadas)
      while (linha > ultimoX && linha < fora) pecaObservacao();
  }

  // The last sheet repeats the observation, unless the items ended right above it.
  const bool impressa = reservadas > 0 && itens >= regiao - reservadas;
  if (itens != regiao - reservadas) resto = memo;
  // No room left: the rest goes to the foot of a sheet of its own, voided above it.
  const auto folhaDaObservacao = [&] {
    novaFolha(QuebraFim);
    ultimoX = fora - 1 - (guia ? std::min(regiao, linhasDe(int(resto.length()))) : reservadas);
  };
  if (v.umRisco) {
    // Already on the first sheet, a repetition without room is left out.
    if (impressa && linha + linhasDe(int(resto.length())) > fora) resto.clear();
    while (!resto.isEmpty()) {
      if (linha >= fora) {
        folhaDaObservacao();
        while (linha <= ultimoX) risco();
      }
      pecaObservacao();
    }
    if (linha < fora - 1 && linha <= ultimoX) risco();
  } else {
    while (!resto.isEmpty() || linha < fora) {
      if (!resto.isEmpty() && linha >= fora) folhaDaObservacao();
      if (linha <= ultimoX) risco();
      else pecaObservacao();
    }
  }
  fecha(Fim);
}

}  // namespace FolhaVantero

namespace FolhaVantero {

const TMembro CertificadoVantero{
    {16, 18, 80, 103, 122,
     {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49}, {41, 106},
     {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
    {19, 14, 78, 100, 119,
     {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49}, {40, 106},
     {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}},
    TObservacao::Certificado};

}  // namespace FolhaVantero

void impressao_certificado_sanitario_vantero(TComponent **F) {
  FolhaVantero::Imprime(F, FolhaVantero::CertificadoVantero);
}
