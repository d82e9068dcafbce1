-- Only where the demo was deployed.
\if :{?demo}
\ir ../../../demo/verify/demo/fiscalnotes/nota_editor.sql
\endif
