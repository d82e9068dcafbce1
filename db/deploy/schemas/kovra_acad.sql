-- The tables of kovra_acad, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_acad/curso.sql
\ir ../../schemas/kovra_acad/matricula.sql
\ir ../../schemas/kovra_acad/pessoa.sql
\ir ../../schemas/kovra_acad/serie.sql
