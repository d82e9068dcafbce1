-- Demo rows of layouts/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../layouts/layouts.sql
\ir ../../../layouts/layouts_carvela.sql
\ir ../../../layouts/layouts_continuo.sql
\ir ../../../layouts/layouts_formularios.sql
\ir ../../../layouts/layouts_formularios_v.sql
\ir ../../../layouts/layouts_plantas.sql
