// The store-credit screens and vouchers on the screens' fixture: the user's
// data folder in a private temporary one; customer 10 (CPF 52998224725)
// with 300,00 of credit, all refundable, 150,00 of it from return 123
// (movement 42) written in ANA BALCAO's session; the store's cash account 30
// with 1.000,00; an open refund authorisation "RS-1" of 60,00.
#pragma once

#include "BancoDevolucoesTelas.h"

#include <QdTesting.h>

class TBancoCreditosTelas : public TBancoDevolucoesTelas {
protected:
    TBancoCreditosTelas() {
        qputenv("XDG_DATA_HOME", FDados.Caminho().toUtf8());
        for (const char* programa : {"MAN_CREDITOS", "REIMP_COMP_CRED", "REL_CREDITOS", "REL_LST_CREDITO"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        Executar(QStringLiteral("insert into mon_attachments (mon_attachment_id, mon_username, cod_empresa, "
                                "cod_usuario) values (900, 'ANA BALCAO', '1', '8')"));
        Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, dh_emissao, cliente_id, status, "
                                "valor, md5, attachment_id) values (70, '1', 123, '2026-12-10 14:30:05', 10, 'B', "
                                "150, 'c0ffee', 900)"));
        Executar(QStringLiteral("insert into devolucoes_items (id, devolucao_id, acodproduto, nqtde, npreco, "
                                "npercdesc) values (71, 70, '0010', 2, 80, 10)"));
        Executar(QStringLiteral("insert into devolucoes_items (id, devolucao_id, acodproduto, nqtde, npreco, "
                                "npercdesc) values (72, 70, '0020', 1, 6, 0)"));
        Executar(QStringLiteral("insert into creditos (id, cpf_cnpj, vr_saldo, vr_ressarcivel) values (5, "
                                "'52998224725', 300, 300)"));
        Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                                "vr_ressarcivel) values (41, 5, '01', '1', '2026-12-09 10:00', 150, 150)"));
        Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, devolucao_id, cod_op, acodempresa, "
                                "dh_lanc, valor, vr_ressarcivel, attachment_id) values (42, 5, 70, '00', '1', "
                                "'2026-12-10 14:30:05', 150, 150, 900)"));
        Executar(QStringLiteral("set generator gen_creditos_lanc_id to 100"));
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, saldoinicial, datacriacao, "
                                "data_ult_mov, tipo, permite_saldo_negat, limite, check_limite, bloqueada, "
                                "acodempresa) values (30, 'CAIXA LOJA', '1', 1000, 1000, '2026-01-01', "
                                "'2026-01-01', 'D', 'F', 0, 'F', 'F', '1')"));
        Executar(QStringLiteral("insert into creditos_autz (id, cpf_cnpj, codigo, valor, status) values (1, "
                                "'52998224725', 'RS-1', 60, 'A')"));
    }
    ~TBancoCreditosTelas() override { qunsetenv("XDG_DATA_HOME"); }

    QdTeste::TPastaTemporaria FDados;
};
