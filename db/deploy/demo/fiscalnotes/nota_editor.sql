\ir ../../../demo/fiscalnotes/nota_editor.sql
