-- The tables of kovra_man, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_man/objeto_industria.sql
\ir ../../schemas/kovra_man/ordem_servico.sql
