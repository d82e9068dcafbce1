-- Demo rows: the approval levels of the demo's supervisor and clerk by title species, and the
-- title species of the purchase categories.
\ir ../../demo/notes/entrada/alcada_aprovacao.sql
\ir ../../demo/notes/entrada/especie_titulo_categorias.sql
