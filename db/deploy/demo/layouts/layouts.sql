-- Demo rows of layouts/, file by file, in the order they need.
\ir ../../../chave.psql
\ir ../../../demo/layouts/layouts.sql
\ir ../../../demo/layouts/layouts_carvela.sql
\ir ../../../demo/layouts/layouts_continuo.sql
\ir ../../../demo/layouts/layouts_formularios.sql
\ir ../../../demo/layouts/layouts_formularios_v.sql
\ir ../../../demo/layouts/layouts_plantas.sql
