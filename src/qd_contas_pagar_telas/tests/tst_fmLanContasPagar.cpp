#include "BancoPagar.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmLanContasPagar.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmLanContasPagar_impl {

// One payable as the operator types it.
struct TTitulo {
    const char* Documento = "NF500";
    QVariant Fornecedor = 42;
    Currency Valor = Currency(100);
    TDateTime Emissao = EncodeDate(2024, 1, 10);
    TDateTime Vencto = EncodeDate(2024, 1, 31);
    int Frequencia = fpUnico;
    int Parcelas = 1;
};

class TfrmLanContasPagarTest : public TBancoPagar {
protected:
    TfrmLanContasPagar& Abrir() {
        FTela.reset(TForm::Create<TfrmLanContasPagar>());
        FTela->show();
        return *FTela;
    }
    void Digitar(const TTitulo& T) {
        TDataSet& d = FTela->Dados();
        auto campo = [&d](const char* Nome) -> TField& { return d.FieldByName(QLatin1String(Nome)); };
        campo("TIPO_DOC").SetAsString(QStringLiteral("D"));
        campo("DOCUMENTO").SetAsString(QLatin1String(T.Documento));
        campo("FORNECEDOR_ID").SetValue(T.Fornecedor);
        campo("CATEGORIA_ID").SetAsInteger(3);
        campo("VALOR_NOMINAL").SetAsCurrency(T.Valor);
        campo("DATA_EMISSAO").SetAsDateTime(T.Emissao);
        campo("DATA_VENCTO").SetAsDateTime(T.Vencto);
        FTela->cboFrequencia->setCurrentIndex(T.Frequencia);
        FTela->edtQtdeParcelas->setValue(T.Parcelas);
    }
    // The saved titles "suffix|due date (ISO)|value|account|priority|kind", by suffix.
    QStringList Titulos() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select desdobramento, cast(data_vencto as varchar(10)), "
                                                      "cast(valor_nominal as varchar(20)), conta_id, prioridade, "
                                                      "sub_tipo from contaspagar order by desdobramento")))
            linhas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(VarToStr(l[0]), VarToStr(l[1]), VarToStr(l[2]), VarToStr(l[3]), VarToStr(l[4]),
                               VarToStr(l[5]));
        return linhas;
    }
    // A query's rows as "a|b;c|d".
    QString Linhas(const QString& Sql) {
        QStringList linhas;
        for (const auto& l : Consultar(Sql)) {
            QStringList campos;
            for (const QVariant& v : l) campos << VarToStr(v).trimmed();
            linhas << campos.join(u'|');
        }
        return linhas.join(u';');
    }
    std::unique_ptr<TfrmLanContasPagar> FTela;
};

}  // namespace tst_fmLanContasPagar_impl

using namespace tst_fmLanContasPagar_impl;

// The supplier's first payable creates its account "F/0042" (number 42,
// kind C, created on the issue date) and points the title at it; a monthly
// series of three is lettered A, B, C and credits the account once.
TEST_F(TfrmLanContasPagarTest, TheFirstPayableCreatesTheSuppliersAccount) {
    TfrmLanContasPagar& tela = Abrir();
    Digitar({.Frequencia = fpMensal, .Parcelas = 3});
    EXPECT_EQ(tela.edtNomeCredorDevedor->Text(), QStringLiteral("METALURGICA SOUZA LTDA"));
    FotografarWidget(tela, QStringLiteral("lancamento_contas_pagar"));
    tela.btnSalvarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    const auto contas =
        Consultar(QStringLiteral("select id, nome, numero, tipo, cast(cast(datacriacao as date) as varchar(10)) "
                                 "from contas where fornecedor_id = 42"));
    ASSERT_EQ(contas.size(), 1);
    EXPECT_EQ(VarToStr(contas[0][1]) + QStringLiteral("|") + VarToStr(contas[0][2]) + QStringLiteral("|") +
                  VarToStr(contas[0][3]) + QStringLiteral("|") + VarToStr(contas[0][4]),
              QStringLiteral("F/0042|42|C|2024-01-10"));
    const QString conta = VarToStr(contas[0][0]);
    EXPECT_EQ(Titulos(), (QStringList{"A|2024-01-31|100.00|" + conta + "|1|O", "B|2024-02-29|100.00|" + conta + "|1|O",
                                      "C|2024-03-31|100.00|" + conta + "|1|O"}));
    EXPECT_EQ(Historico(contas[0][0].toInt()), QStringList{QString::fromUtf8("R|300,00|CP DOC Nº NF500")});
    EXPECT_EQ(Saldo(contas[0][0].toInt()), Currency(300));
    EXPECT_EQ(tela.edtTotal->Text(), QStringLiteral("300,00"));
    EXPECT_EQ(tela.lvwTitulos->topLevelItem(0)->text(2), QStringLiteral("METALURGICA SOUZA LTDA"));
    FotografarWidget(tela, QStringLiteral("lancamento_contas_pagar_salvo"));
}

// A listed title edited from 100,00 moves the account by the difference;
// half a cent moves nothing.
TEST_F(TfrmLanContasPagarTest, EditingASavedTitleMovesTheAccountByTheDifference) {
    const struct {
        Currency Novo;
        QString Movimento;
        Currency Saldo;
    } casos[] = {
        {Currency(80), QString::fromUtf8("D|-20,00|CP DOC Nº NF500"), Currency(80)},
        {Currency(120), QString::fromUtf8("R|20,00|CP DOC Nº NF500"), Currency(120)},
        {Currency::FromUnits(1000050), QString(), Currency(100)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Novo.ToDouble());
        Executar(QStringLiteral("delete from contaspagar"));
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from contas where fornecedor_id = 42"));
        ContaDoFornecedor(42, Currency());
        Abrir();
        Digitar({});
        FTela->btnSalvarClick();
        FTela->EditarTituloDaLista(FTela->lvwTitulos->topLevelItem(0));
        ASSERT_EQ(FTela->Dados().State(), dsEdit);
        FTela->Dados().FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(c.Novo);
        FTela->btnSalvarClick();
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
        EXPECT_EQ(Historico(542).value(1), c.Movimento);
        EXPECT_EQ(Saldo(542), c.Saldo);
    }
}

// The base's rules speak first; the supplier's is the last.
TEST_F(TfrmLanContasPagarTest, TheSupplierIsAskedForAfterTheBaseRules) {
    const struct {
        TTitulo Titulo;
        const char* Mensagem;
    } casos[] = {
        {{.Documento = "", .Fornecedor = QVariant()}, "Digite o número do documento"},
        {{.Fornecedor = QVariant(), .Vencto = EncodeDate(2024, 1, 5)},
         "A data do vencto não pode ser anterior à data da emissão"},
        {{.Fornecedor = QVariant()}, "Indique o fornecedor a quem esta conta é devida"},
    };
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Digitar(c.Titulo);
        FTela->btnSalvarClick();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
    }
    EXPECT_TRUE(Titulos().isEmpty());
    EXPECT_TRUE(Consultar(QStringLiteral("select 1 from contas where fornecedor_id is not null")).isEmpty());
}

// A document the supplier already has is refused in Portuguese, and the
// account keeps only the first title's credit.
TEST_F(TfrmLanContasPagarTest, ARepeatedDocumentIsRefusedWithItsMessage) {
    ContaDoFornecedor(42, Currency());
    Abrir();
    Digitar({});
    FTela->btnSalvarClick();
    Digitar({});
    EXPECT_EQ(QdTeste::Recusa(Caixas, [this] { FTela->btnSalvarClick(); }),
              QString::fromUtf8("Já existe um documento cadastrado com o mesmo número"));
    EXPECT_EQ(Titulos().size(), 1);
    EXPECT_EQ(Saldo(542), Currency(100));
}

// Choosing the supplier brings its bank, branch and account, over what
// had been typed.
TEST_F(TfrmLanContasPagarTest, TheSuppliersBankDataReplacesWhatWasTyped) {
    Abrir();
    TDataSet& d = FTela->Dados();
    d.FieldByName(QStringLiteral("AGENCIA")).SetAsString(QStringLiteral("9999"));
    d.FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(42);
    EXPECT_EQ(d.FieldByName(QStringLiteral("BANCO")).AsString() + QStringLiteral("|") +
                  d.FieldByName(QStringLiteral("AGENCIA")).AsString() + QStringLiteral("|") +
                  d.FieldByName(QStringLiteral("CONTA_NO")).AsString(),
              QStringLiteral("237|1234|55555-1"));
}

// Personalisation 4: the ledger account of a payable typed by hand is an
// expense, which its settlement debits, or a supplier liability, which the
// entry credits against the stock of goods in the title's own transaction;
// an unknown code or an account of another kind is refused by name and
// nothing is saved.
TEST_F(TfrmLanContasPagarTest, AHandTypedPayableTakesAnExpenseOrASupplierAccount) {
    for (const char* sql :
         {"insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(1, '3', 'DESPESAS', 'D', 'S', null, '3')",
          "insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(2, '3.1', 'ALUGUEL', 'D', 'A', 1, null)",
          "insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(3, '2.1.01', 'FORNECEDORES', 'C', 'S', null, '2.1.01')",
          "insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(4, '2.1.01.0042', 'METALURGICA SOUZA', 'C', 'A', 3, null)",
          "insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(5, '1.1.03.01', 'ESTOQUE DE MERCADORIAS', 'D', 'A', null, '1.1.03.01')"})
        Executar(QString::fromLatin1(sql));
    Ajustar(QStringLiteral("cod_cliente"), 4);
    const struct {
        const char* Conta;
        const char* Mensagem;  // empty: saved
        int Debito;            // the ledger account the title's settlement debits
        const char* Razao;     // the entry's posting, empty when none
    } casos[] = {
        {"1.1.03.01", "A conta contábil 1.1.03.01 não é de despesa nem de fornecedores: escolha uma conta de despesa "
                      "ou de fornecedores.", 0, ""},
        {"9.9", "A conta contábil 9.9 não está cadastrada no plano de contas.", 0, ""},
        {"3.1", "", 2, ""},
        {"2.1.01.0042", "", 4, "LANC. TIT. PAGAR NR: NF500/001|5|4|100.00|1"},
    };
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Conta);
        Executar(QStringLiteral("delete from contas_contabeis_lanc"));
        Executar(QStringLiteral("delete from contas_contabeis_trans"));
        Executar(QStringLiteral("delete from contaspagar"));
        Digitar({});
        FTela->Dados().FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(QStringLiteral("001"));
        FTela->edtCodDespRec->SetText(QLatin1String(c.Conta));
        QString mensagem;
        try {
            FTela->btnSalvarClick();
        } catch (const Exception& e) {
            mensagem = e.Message();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.Mensagem));
        const auto titulos = Consultar(QStringLiteral("select conta_deb_id from contaspagar"));
        ASSERT_EQ(titulos.size(), *c.Mensagem ? 0 : 1);
        if (!*c.Mensagem) {
            EXPECT_EQ(titulos[0][0].toInt(), c.Debito);
        }
        EXPECT_EQ(Linhas(QStringLiteral(
                      "select t.descricao, l.conta_deb_id, l.conta_cred_id, cast(l.valor as varchar(20)), l.codempresa "
                      "from contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = l.transacao_id)")),
                  QString::fromUtf8(c.Razao));
        if (FTela->Dados().State() != dsInsert) FTela->Dados().Cancel();
    }
    // The statements read the supplier's account with the title owed, in
    // its credit nature, and the stock with the goods it stands for.
    EXPECT_EQ(Linhas(QStringLiteral("select cast(cast(saldo as numeric(15,2)) as varchar(20)) from sp_get_saldo_conta(1, 4, current_date)")),
              QStringLiteral("100.00"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(cast(saldo as numeric(15,2)) as varchar(20)) from sp_get_saldo_conta(1, 5, current_date)")),
              QStringLiteral("100.00"));
}

// Without a stock account in the plan the supplier's title cannot be posted:
// refused, and neither the title nor the supplier's account movement stays.
TEST_F(TfrmLanContasPagarTest, ASupplierTitleWithoutAStockAccountIsNotSaved) {
    for (const char* sql :
         {"insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(3, '2.1.01', 'FORNECEDORES', 'C', 'S', null, '2.1.01')",
          "insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, codigo_cicc) values "
          "(4, '2.1.01.0042', 'METALURGICA SOUZA', 'C', 'A', 3, null)"})
        Executar(QString::fromLatin1(sql));
    Ajustar(QStringLiteral("cod_cliente"), 4);
    ContaDoFornecedor(42, Currency(10));
    Abrir();
    Digitar({});
    FTela->edtCodDespRec->SetText(QStringLiteral("2.1.01.0042"));
    QString mensagem;
    try {
        FTela->btnSalvarClick();
    } catch (const Exception& e) {
        mensagem = e.Message();
    }
    EXPECT_EQ(mensagem, QString::fromUtf8("Nenhuma conta contábil do plano de contas tem o CICC 1.1.03.01 (estoque "
                                          "de mercadorias): o título de fornecedores não pode ser contabilizado."));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contaspagar")), QStringLiteral("0"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(saldo as varchar(20)) from contas where id = 542")),
              QStringLiteral("10.00"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contas_contabeis_trans")), QStringLiteral("0"));
    // What was typed stays on the screen.
    EXPECT_EQ(FTela->Dados().FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("NF500"));
}

// The entry is the program "CADPAGAMENTOS": a new title needs its include
// right and a listed one its alter right, asked at each save; nothing is
// written without them.
TEST_F(TfrmLanContasPagarTest, SavingNeedsTheEntrysRights) {
    const auto negado = QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"CADPAGAMENTOS\" ao "
                                          "Administrador do sistema");
    const auto mensagem = [this] {
        try {
            FTela->btnSalvarClick();
        } catch (const ESecurityError& e) {
            return e.Message();
        }
        return QStringLiteral("<gravado>");
    };
    TfrmLanContasPagar& tela = Abrir();
    GravarDireitos(8, "TFTTTT", QStringLiteral("CADPAGAMENTOS"));
    Logar(8);
    Digitar({});
    EXPECT_EQ(mensagem(), negado);
    EXPECT_TRUE(Consultar(QStringLiteral("select 1 from contaspagar")).isEmpty());
    GravarDireitos(8, "TTTTTT", QStringLiteral("CADPAGAMENTOS"));
    Logar(8);
    EXPECT_EQ(mensagem(), QStringLiteral("<gravado>"));
    tela.EditarTituloDaLista(tela.lvwTitulos->topLevelItem(0));
    ASSERT_EQ(tela.Dados().State(), dsEdit);
    tela.Dados().FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency(80));
    GravarDireitos(8, "TTFTTT", QStringLiteral("CADPAGAMENTOS"));
    Logar(8);
    EXPECT_EQ(mensagem(), negado);
    EXPECT_EQ(VarToCurr(Consultar(QStringLiteral("select valor_nominal from contaspagar"))[0][0]), Currency(100));
}
