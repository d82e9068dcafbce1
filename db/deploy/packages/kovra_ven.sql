-- The routines of kovra_ven, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_ven/romaneio_detalhe_armazem.sql
\ir ../../packages/kovra_ven/certificados_host.sql
\ir ../../packages/kovra_ven/nota_avulsa_formularios.sql
\ir ../../packages/kovra_ven/funcoes_romaneio.sql
\ir ../../packages/kovra_ven/pkg_devolucao_cliente_item.sql
\ir ../../packages/kovra_ven/pkg_devolucao_pedido.sql
\ir ../../packages/kovra_ven/pkg_frete_destino_faixa_km.sql
\ir ../../packages/kovra_ven/pkg_nota_saida.sql
\ir ../../packages/kovra_ven/pkg_nota_saida_desfazer.sql
\ir ../../packages/kovra_ven/pkg_nota_saida_tributacao.sql
\ir ../../packages/kovra_ven/pkg_nota_saida_zirevevi.sql
\ir ../../packages/kovra_ven/pkg_pedido.sql
\ir ../../packages/kovra_ven/pkg_produto.sql
\ir ../../packages/kovra_ven/pkg_produto_origem_combustivel.sql
\ir ../../packages/kovra_ven/pkg_romaneio_frete.sql
\ir ../../packages/kovra_ven/pkg_romaneio_remessa.sql
\ir ../../packages/kovra_ven/pkg_supplier_pay.sql
\ir ../../packages/kovra_ven/quantidade_romaneio.sql
\ir ../../packages/kovra_ven/romaneio_adquirente.sql
\ir ../../packages/kovra_ven/romaneio_detalhe.sql
\ir ../../packages/kovra_ven/nota_editor.sql
\ir ../../packages/kovra_ven/ordem_carregamento.sql
\ir ../../packages/kovra_ven/pedido_detalhe.sql
\ir ../../packages/kovra_ven/pedidos.sql
\ir ../../packages/kovra_ven/cobranca.sql
\ir ../../packages/kovra_ven/itens_pedido.sql
\ir ../../packages/kovra_ven/liberacao_preco.sql
\ir ../../packages/kovra_ven/pedido_distribuicao.sql
