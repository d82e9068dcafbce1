-- Demo rows: the approval levels of the demo's supervisor and clerk by title species, and the
-- title species of the purchase categories.
\ir ../../notes/entrada/alcada_aprovacao.sql
\ir ../../notes/entrada/especie_titulo_categorias.sql
