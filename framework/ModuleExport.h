#pragma once
// The only symbols a module shows the host: plain C functions.
#define KOVRA_EXPORT extern "C" __attribute__((visibility("default")))

// What a print entry point takes from the host that calls it by name.
enum class TArgumentoImpressao : int {
  NotaFaturada,   // the invoiced-notes form by reference; the note under key 0
  Duplicata,      // the invoiced-notes form by reference; the note under keys 0 and 1
  AvulsaServico,  // the host's stand-alone note form and its printer; the notes under key 3
  NotaAvulsa,     // a component and a text printer of the host's; the notes under key 0, with
                  // the module's stand-alone note list open (the layouts read its print dialog)
  NotaDevolucao,  // the returns screen and its text printer; the returns under key 0
  CertificadoInspecao,        // Vendix's: the host's certificate form by reference; the orders under key 0
  CertificadoInspecaoAvulsa,  // Vendix's: the host's loose-sheet certificate form by reference
  CertificadoNotaAvulsa,      // Faturix's: the stand-alone note's certificate and guide dialog by
  GuiaNotaAvulsa,             // reference, the note's sanitary certificate or its transit guide
};

// Written beside a print entry point's KOVRA_EXPORT, says what the entry point takes:
//   KOVRA_PRINT_KIND(ex_impressao_nota_saida_pelmora, NotaFaturada);
// The module then shows the data symbol "kovra_argumento_<name>", which the host reads by the
// entry point's name (host/print/ImpressaoPorNome.h): a new layout needs no edit of the host.
#define KOVRA_PRINT_KIND(nome, tipo) \
  KOVRA_EXPORT const TArgumentoImpressao kovra_argumento_##nome = TArgumentoImpressao::tipo

// What a stand-alone note layout needs of the host beyond its kind.
enum class TTracoImpressao : int {
  ArquivoBruto,   // writes its note file ("Nota.txt", in the current folder) and sends it raw to
                  // the port itself, leaving the text printer alone
  LePropriedade,  // reads the list's rural property (id_propriedade), which the host asks for
};

// Written beside the KOVRA_PRINT_KIND of a layout that needs it:
//   KOVRA_PRINT_TRAIT(ex_impressao_nota_avulsa_corvelo, ArquivoBruto);
// The module then shows the data symbol "kovra_traco_<name>", read by the host as the kind is.
#define KOVRA_PRINT_TRAIT(nome, traco) \
  KOVRA_EXPORT const TTracoImpressao kovra_traco_##nome = TTracoImpressao::traco
