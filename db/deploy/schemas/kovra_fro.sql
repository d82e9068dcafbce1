-- The tables of kovra_fro, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_fro/proprietario.sql
\ir ../../schemas/kovra_fro/equipamento.sql
\ir ../../schemas/kovra_fro/marca.sql
\ir ../../schemas/kovra_fro/ordem_servico.sql
\ir ../../schemas/kovra_fro/parametro_empresa.sql
\ir ../../schemas/kovra_fro/tipo_despesa.sql
\ir ../../schemas/kovra_fro/tipo_frota.sql
