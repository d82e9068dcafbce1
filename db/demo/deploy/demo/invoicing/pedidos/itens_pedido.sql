-- Demo rows of invoicing/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../invoicing/pedidos/itens_pedido.sql
\ir ../../../../invoicing/pedidos/itens_pedido_expedicao.sql
\ir ../../../../invoicing/faturamento/certificados.sql
\ir ../../../../invoicing/faturamento/certificados_avulsos.sql
\ir ../../../../invoicing/faturamento/certificados_host.sql
\ir ../../../../invoicing/faturamento/guias_avulsas.sql
\ir ../../../../invoicing/pedidos/liberacao_preco.sql
\ir ../../../../invoicing/pedidos/pedido_distribuicao.sql
