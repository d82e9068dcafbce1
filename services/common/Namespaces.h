// The transport-management services' wire tables, written out once from their contract tables.

#pragma once

// Namespace URIs of the transport-management services' data contracts.

inline constexpr const char *NS_Dominio_Enumeradores = "http://schemas.datacontract.org/2004/07/Dominio.Enumeradores";
// Each constant is named after its .NET namespace with dots turned into underscores, and its value
// is the fixed data-contract prefix plus that same dotted name. XML compares namespace URIs as
// whole strings, so the dots give no inheritance: a type in this parent namespace, such as
// Localidade or Motorista, is not found under a longer one that starts the same way.
inline constexpr const char *NS_Dominio_ObjetosDeValor = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor";
// Short sibling of the Embarcador CTe namespace. Both define a contract called Observacao, but
// with different members, so swapping the two constants would name another type and not merely
// another prefix.
inline constexpr const char *NS_Dominio_ObjetosDeValor_CTe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe";
// Namespace of the contracts described in Dominio.ObjetosDeValor.Embarcador.CTe.cpp, where it
// serves both as the owner of each class and as the home of the nested types that the rows refer
// to.
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_CTe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Carga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Documentos = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos";
// Enumerations are split between this namespace and NS_Dominio_Enumeradores, and the member name
// does not tell which applies: in the CTe table TipoModal comes from here while TipoPagamento
// comes from the other.
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Escrituracao = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Escrituracao";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Filial = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Financeiro = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Frete = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Frota = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_ICMS = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_ISS = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS";
// The start and end localities in the CTe table do not use this namespace; their Localidade type
// sits directly in NS_Dominio_ObjetosDeValor.
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Localidade = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Logistica = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_NFe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Pedido = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido";
// Supplies Pessoa, Empresa and GrupoPessoa to the CTe tables, which refer to them by this URI and
// a type name.
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Pessoas = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Produtos = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Produtos";
inline constexpr const char *NS_Dominio_ObjetosDeValor_Embarcador_Usuarios = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Usuarios";
// Singular Enumerador under ObjetosDeValor, a separate namespace from the plural Enumeradores
// ones. One missing letter or segment produces a different qualified name.
inline constexpr const char *NS_Dominio_ObjetosDeValor_Enumerador = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador";
inline constexpr const char *NS_Dominio_ObjetosDeValor_MDFe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_CTe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Carga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo";
// CargaCancelamento is a single segment beside Carga, not a child of it, which is why no
// underscore splits the constant's name. Compare Carga_Resumo, where the underscore stands for a
// dot.
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_GestaoPatio = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_MDFe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_NFe = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Ocorrencia = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Pedido = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Rest = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest";
inline constexpr const char *NS_Dominio_ObjetosDeValor_WebService_Rest_Unilever = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Unilever";
// The one data-contract namespace here whose dotted part does not begin with Dominio.
inline constexpr const char *NS_SGT_WebService = "http://schemas.datacontract.org/2004/07/SGT.WebService";
// Default namespace of .NET web services that declare none of their own. It has no data-contract
// prefix, and the trailing slash belongs to the name: without it the URI no longer matches.
inline constexpr const char *NS_Tempuri = "http://tempuri.org/";
// WCF's namespace for a message body passed as a raw stream. Unlike the previous URI it ends
// without a slash, and the capital M counts because the comparison is case-sensitive.
inline constexpr const char *NS_StreamBody = "http://schemas.microsoft.com/Message";
