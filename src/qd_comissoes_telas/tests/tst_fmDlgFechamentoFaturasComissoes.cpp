// The closing screen: the invoices waiting, the due date's and the
// category's refusals keeping what was typed, the closing of the chosen
// invoices and the one a failed payable leaves open, named to the user.
#include "BancoComissoesTelas.h"

#include <CustomEdit.h>
#include <fmDlgFechamentoFaturasComissoes.h>
#include <ztButton.h>

#include <gtest/gtest.h>

namespace tst_fmDlgFechamentoFaturasComissoes_impl {

class TfrmDlgFechamentoFaturasComissoesTest : public TBancoComissoesTelas {
protected:
    TfrmDlgFechamentoFaturasComissoesTest() {
        NovoUsuario(3, QStringLiteral("FINANCEIRO"));
        Conceder(3, QStringLiteral("FECH_FAT_COMISS"));
        Logar(3);
    }
    QString Linhas(TfrmDlgFechamentoFaturasComissoes& F) {
        QStringList l;
        for (F.cdsFaturas.First(); !F.cdsFaturas.Eof(); F.cdsFaturas.Next())
            l << QStringLiteral("%1|%2|%3|%4").arg(F.cdsFaturas.FieldByName(QStringLiteral("SELECIONADO")).AsString(),
                                                  F.cdsFaturas.FieldByName(QStringLiteral("NUMERO")).AsString(),
                                                  F.cdsFaturas.FieldByName(QStringLiteral("ANOME")).AsString(),
                                                  F.cdsFaturas.FieldByName(QStringLiteral("VALOR")).DisplayText());
        return l.join(u' ');
    }
    void Ok(TfrmDlgFechamentoFaturasComissoes& F) { F.findChild<TztButton*>(QStringLiteral("btnOk"))->click(); }
    const QString Titulo = QString::fromUtf8("Fechamento de faturas de comissão");
};

TEST_F(TfrmDlgFechamentoFaturasComissoesTest, RefusalsKeepTheDateAndCloseNothing) {
    auto* f = Abrir<TfrmDlgFechamentoFaturasComissoes>();
    EXPECT_EQ(Linhas(*f), QStringLiteral("T|007-202612/I|CARLOS VENDEDOR|10,75"));
    EXPECT_EQ(f->edtDataVencimento->AsDateTime(), Date() + 1);
    FotografarWidget(*f, QStringLiteral("fmDlgFechamentoFaturasComissoes"));

    f->edtDataVencimento->SetText(QStringLiteral("12/12/2026"));
    Ok(*f);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("A data informada é inválida. Verifique e tente "
                                                                  "novamente"),
                                                Titulo, MB_OK | MB_ICONERROR}));
    EXPECT_EQ(f->edtDataVencimento->Text(), QStringLiteral("12/12/2026"));

    Executar(QStringLiteral("update tabparam set id_categoria_comissoes = null"));
    RecarregarConfig();
    f->edtDataVencimento->SetText(QStringLiteral("13/12/2026"));  // today is accepted
    Ok(*f);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("A categoria de despesa com comissões não foi informada. Por "
                                                       "favor, verifique as configurações do sistema"));
    EXPECT_EQ(Consultar(QStringLiteral("select status from tbl_comissoes_fatura"))[0][0], QVariant(QStringLiteral("A")));

    RecarregarConfig();
    Executar(QStringLiteral("update tabparam set id_categoria_comissoes = 270"));
    RecarregarConfig();
    f->cdsFaturas.First();
    f->cdsFaturas.Edit();
    f->cdsFaturas.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(QStringLiteral("F"));
    f->cdsFaturas.Post();
    Ok(*f);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Selecione pelo menos uma fatura e tente novamente"));
}

TEST_F(TfrmDlgFechamentoFaturasComissoesTest, OkClosesTheChosenInvoicesAndReloads) {
    auto* f = Abrir<TfrmDlgFechamentoFaturasComissoes>();
    f->edtDataVencimento->SetText(QStringLiteral("20/12/2026"));
    Ok(*f);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Operação realizada com sucesso"), Titulo,
                                                MB_OK | MB_ICONINFORMATION}));
    EXPECT_EQ(Linhas(*f), QString());
    const auto fatura = Consultar(QStringLiteral("select f.status, cast(f.valor as double precision), "
                                                 "cast(p.data_vencto as date) from tbl_comissoes_fatura f join "
                                                 "contaspagar p on (p.id = f.contas_pagar_id)"));
    ASSERT_EQ(fatura.size(), 1);
    EXPECT_EQ(fatura[0][0], QVariant(QStringLiteral("F")));
    EXPECT_DOUBLE_EQ(fatura[0][1].toDouble(), 10.75);
    EXPECT_EQ(fatura[0][2].value<TDateTime>(), EncodeDate(2026, 12, 20));
}

// The payable is refused: the user is told which invoice stays open.
TEST_F(TfrmDlgFechamentoFaturasComissoesTest, AFailedClosingNamesTheInvoiceLeftOpen) {
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acodempresa) values (77, 'CARLOS', "
                            "'1')"));
    Executar(QStringLiteral("update vendedores set acodfornecedor = 77"));
    Executar(QStringLiteral("insert into contaspagar (id, documento, desdobramento, fornecedor_id, status, acodempresa, "
                            "lanc_autom) values (5, '007-202612', 'I', 77, 'A', '1', 'F')"));
    auto* f = Abrir<TfrmDlgFechamentoFaturasComissoes>();
    Ok(*f);
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(
        QString::fromUtf8("A fatura de comissões Nº 007-202612/I não foi fechada e continua em aberto.")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Linhas(*f), QStringLiteral("T|007-202612/I|CARLOS VENDEDOR|10,75"));
}

}  // namespace tst_fmDlgFechamentoFaturasComissoes_impl
