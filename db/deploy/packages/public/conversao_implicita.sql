\ir ../../../packages/public/conversao_implicita.sql
