SELECT 'kovra_user'::regrole, 'kovra_transferencia'::regrole;
