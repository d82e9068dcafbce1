-- The CFOP of a sale of goods whose ST was retained before: 5405 inside the state becomes 6404
-- for another state (there is no 6405).
\ir ../../packages/kovra_fis/tributacao.sql
