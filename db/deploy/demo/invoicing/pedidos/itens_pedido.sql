-- Demo rows of invoicing/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/pedidos/itens_pedido.sql
\ir ../../../../demo/invoicing/pedidos/itens_pedido_expedicao.sql
\ir ../../../../demo/invoicing/faturamento/certificados.sql
\ir ../../../../demo/invoicing/faturamento/certificados_avulsos.sql
\ir ../../../../demo/invoicing/faturamento/certificados_host.sql
\ir ../../../../demo/invoicing/faturamento/guias_avulsas.sql
\ir ../../../../demo/invoicing/pedidos/liberacao_preco.sql
\ir ../../../../demo/invoicing/pedidos/pedido_distribuicao.sql
