SELECT 1/(position('vencimento_prorrogado' IN prosrc) > 0)::int
  FROM pg_proc WHERE proname = 'pkg_nota_saida.gera_titulo';
