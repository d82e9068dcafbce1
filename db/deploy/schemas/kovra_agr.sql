-- The tables of kovra_agr, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_agr/agronomo.sql
\ir ../../schemas/kovra_agr/agronomo_art.sql
\ir ../../schemas/kovra_agr/emissao_receituario.sql
\ir ../../schemas/kovra_agr/propriedade_rural.sql
\ir ../../schemas/kovra_agr/receituario.sql
