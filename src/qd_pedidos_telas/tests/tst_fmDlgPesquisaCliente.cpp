/*
 * Runs the customer search dialog against seven customers and checks which rows it lists, how it
 * marks them and what it returns. Tests queue a handler, mostly through Buscar, and then call
 * Pesquisar or PesquisarComFiltro, which opens the dialog and lets the handler search, read the
 * grid and confirm or cancel. What is listed depends on three inputs: the filter string, the
 * search field with its text, and the minimum text length in the local configuration. Tests that
 * search with an empty text set that minimum to 0 first, or the search would be refused.
 */
#include "BancoBalcao.h"

#include <QdFotos.h>
#include <dmConfig.h>
#include <fmDlgPesquisaCliente.h>
#include <uVarConst.h>

#include <QAbstractItemModel>

namespace tst_fmDlgPesquisaCliente_impl {

class TfrmDlgPesquisaClienteTest : public TBancoBalcao {
protected:
    // The values run code, name, kind, inactive flag, address and nickname. Customer 5 is of kind
    // N but inactive, 6 has a kind that no filter key names, and 7 carries an apostrophe and a
    // nickname. Names rise alphabetically with the codes, so a list sorted by name also reads in
    // code order.
    TfrmDlgPesquisaClienteTest() {
        NovoCliente({1, "ANA MARIA", "N", "F", "RUA DAS FLORES SAO JOSE"});
        NovoCliente({2, "BETO CONVENIO", "C", "F", "AVENIDA SAO PAULO"});
        NovoCliente({3, "CARLA CHEQUE", "Q"});
        NovoCliente({4, "DAVI CARTOES", "A"});
        NovoCliente({5, "EVA INATIVA", "N", "T", "RUA SAO BENTO"});
        NovoCliente({6, "FABIO SEM TIPO", "X", "F", "SAO RUA"});  // SAO before RUA
        NovoCliente({7, "JOANA D'ARC", "N", "F", "", "JOJO"});
    }

    // Searches Texto in Campo; the codes listed, those drawn in red and the
    // "Blq" marks go to the lists; Cancel unless Escolher names a row.
    void Buscar(int Campo, const QString& Texto, QList<int>* Vistos, QList<int>* Vermelhos = nullptr,
                QStringList* Bloqueios = nullptr, int Escolher = 0) {
        // The copied pointers still refer to the caller's lists, which must therefore live until
        // the search call has returned.
        FModal.Esperar([=](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaCliente&>(Form);
            f.cboCampo->setCurrentIndex(Campo);
            f.edtWhat->SetText(Texto);
            f.btnPesquisar->Click();
            // A refused search leaves the query closed, so there are no rows to read and the lists
            // stay as they were.
            if (!f.Query1.Active()) return int(mrCancel);
            const QAbstractItemModel* m = f.DBGrid1->model();
            for (int r = 0; r < m->rowCount(); ++r) {
                // Column 0 holds the code, column 1 the "Blq" mark, and column 2 is the one whose
                // text colour is tested.
                const int codigo = m->data(m->index(r, 0)).toInt();
                *Vistos << codigo;
                if (Vermelhos && m->data(m->index(r, 2), Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
                    *Vermelhos << codigo;
                if (Bloqueios) *Bloqueios << m->data(m->index(r, 1)).toString();
            }
            if (!Escolher) return int(mrCancel);
            // OK returns the row the query stands on, so the cursor is moved to the wanted
            // customer before the click. Without this the first match would be a matter of sort
            // order.
            f.Query1.Locate(QStringLiteral("ACODCLIENTE"), Escolher);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
    }
    // Names the four kinds but neither ExibirClientesInativos nor ExibirFone, so searches with
    // this filter still leave out customer 5.
    static QString Todos() {
        return QStringLiteral("ExibirClientes=True;ExibirConvenios=True;ExibirClientesDeCheque=True;"
                              "ExibirAdmCartao=True");
    }
};

// The station's minimum applies to every field, the code included, and
// stops the search before any query runs.
TEST_F(TfrmDlgPesquisaClienteTest, TooShortATextIsRefusedWithTheStationMinimum) {
    const struct {
        const char* Nome;
        int Minimo;  // -1: the setting is absent (3)
        int Campo;
        QString Texto;
        bool Pesquisou;
    } casos[] = {
        {"empty name", -1, TfrmDlgPesquisaCliente::CampoPorNome, QString(), false},
        {"two letters", -1, TfrmDlgPesquisaCliente::CampoPorNome, QStringLiteral("AN"), false},
        {"a two-digit code", -1, TfrmDlgPesquisaCliente::CampoPorCodigo, QStringLiteral("12"), false},
        {"three letters", -1, TfrmDlgPesquisaCliente::CampoPorNome, QStringLiteral("ANA"), true},
        {"minimum 5, four letters", 5, TfrmDlgPesquisaCliente::CampoPorNome, QStringLiteral("ANAM"), false},
        {"minimum 0, empty", 0, TfrmDlgPesquisaCliente::CampoPorNome, QString(), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A written minimum stays in force for the following cases, so those with -1, which rely
        // on the setting being absent, have to come before the ones that write 5 and 0.
        if (c.Minimo >= 0) GetLocalConfig().GravarInteger(QStringLiteral("Pesquisas.qtde_min_caract_cliente"), c.Minimo);
        Caixas.Limpar();
        bool pesquisou = false;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaCliente&>(Form);
            f.cboCampo->setCurrentIndex(c.Campo);
            f.edtWhat->SetText(c.Texto);
            f.btnPesquisar->Click();
            // An open query is the evidence that the search ran. The return value cannot tell,
            // since the handler cancels in both outcomes and Pesquisar gives false either way.
            pesquisou = f.Query1.Active();
            return int(mrCancel);
        });
        IBundlePtr resultado;
        EXPECT_FALSE(TfrmDlgPesquisaCliente::Pesquisar(resultado));
        EXPECT_EQ(pesquisou, c.Pesquisou);
        if (c.Pesquisou) {
            EXPECT_TRUE(Caixas.Caixas().isEmpty());
        } else {
            // The message quotes the minimum in force: 3 when the setting is absent, 5 in the case
            // that stores 5.
            const int minimo = c.Minimo >= 0 ? c.Minimo : 3;
            EXPECT_EQ(Caixas.Ultima(),
                      (QdTeste::TCaixa{QStringLiteral("Digite ao menos %1 caracteres do que deseja pesquisar").arg(minimo),
                                       QStringLiteral("Pesquisa de clientes"), MB_ICONINFORMATION | MB_OK}));
        }
    }
}

// Kind and activity are separate conditions. ExibirClientes alone gives 1 and 7, leaving out 5,
// which is also N but inactive. With no kind key, or with all four, customer 6 of kind X appears
// too, because the kind is then not restricted. Naming three kinds plus the inactive brings in 5
// but drops 4 and 6.
TEST_F(TfrmDlgPesquisaClienteTest, FilterSaysWhichKindsAndWhetherInactiveCustomersAreListed) {
    GetLocalConfig().GravarInteger(QStringLiteral("Pesquisas.qtde_min_caract_cliente"), 0);
    const struct {
        const char* Nome;
        QString Filtro;
        QList<int> Codigos;  // by name
    } casos[] = {
        {"customers only", QStringLiteral("ExibirClientes=True"), {1, 7}},
        {"card administrators only", QStringLiteral("ExibirAdmCartao=True"), {4}},
        {"agreements and cheque issuers", QStringLiteral("ExibirConvenios=True;ExibirClientesDeCheque=True"), {2, 3}},
        {"no kind key: every kind code, active only", QString(), {1, 2, 3, 4, 6, 7}},
        {"all four kinds: no kind restriction either", Todos(), {1, 2, 3, 4, 6, 7}},
        {"the registry's own search: N, C and Q with the inactive",
         QStringLiteral("ExibirClientes=True;ExibirConvenios=True;ExibirClientesDeCheque=True;"
                        "ExibirClientesInativos=True;ExibirFone=True"),
         {1, 2, 3, 5, 7}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos;
        Buscar(TfrmDlgPesquisaCliente::CampoPorNome, QString(), &vistos);
        IBundlePtr resultado;
        // The result is ignored because Buscar cancels when no row is named; only the listed codes
        // matter here.
        TfrmDlgPesquisaCliente::PesquisarComFiltro(resultado, c.Filtro, false);
        EXPECT_EQ(vistos, c.Codigos);
    }
}

TEST_F(TfrmDlgPesquisaClienteTest, EachFieldFindsItsColumnsAndAQuoteIsPlainText) {
    const struct {
        const char* Nome;
        int Campo;
        // The texts have at least three characters, enough for the default minimum, which is why
        // "003" is used to find code 3. "RUA SAO" finds "RUA DAS FLORES SAO JOSE" but not "SAO
        // RUA", where the order is reversed, nor "RUA SAO BENTO", whose customer is inactive. Ten
        // zeros match a CPF such as "00000000001".
        QString Texto;
        QList<int> Codigos;
    } casos[] = {
        {"name prefix", TfrmDlgPesquisaCliente::CampoPorNome, QStringLiteral("ANA"), {1}},
        {"nickname prefix", TfrmDlgPesquisaCliente::CampoPorNome, QStringLiteral("JOJ"), {7}},
        {"a quote in the name", TfrmDlgPesquisaCliente::CampoPorNome, QStringLiteral("JOANA D'"), {7}},
        {"code", TfrmDlgPesquisaCliente::CampoPorCodigo, QStringLiteral("003"), {3}},
        {"CPF prefix", TfrmDlgPesquisaCliente::CampoPorCPFCNPJ, QStringLiteral("0000000000"), {1, 2, 3, 4, 6, 7}},
        {"address prefix", TfrmDlgPesquisaCliente::CampoPorEndereco, QStringLiteral("AVENIDA"), {2}},
        // The words in order, anything between them, in any one column.
        {"advanced: RUA then SAO", TfrmDlgPesquisaCliente::CampoAvancado, QStringLiteral("RUA SAO"), {1}},
        {"advanced: a quote", TfrmDlgPesquisaCliente::CampoAvancado, QStringLiteral("D'ARC"), {7}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos;
        Buscar(c.Campo, c.Texto, &vistos);
        IBundlePtr resultado;
        TfrmDlgPesquisaCliente::PesquisarComFiltro(resultado, Todos(), false);
        EXPECT_EQ(vistos, c.Codigos);
    }
    // Checked once after the loop: no case may have raised a message, which covers both the
    // minimum length and the searches containing a quote.
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// Red for overdue open titles; "*" only when the account is blocked as well.
TEST_F(TfrmDlgPesquisaClienteTest, OverdueCustomersAreRedAndMarkedOnlyWhenAlsoBlocked) {
    NovaConta(101, 1, true);   // overdue and blocked
    NovaConta(102, 2, false);  // overdue, not blocked
    NovaConta(103, 3, true);   // blocked, nothing overdue
    // The arguments run title, customer, days past due and amount, with an optional status letter.
    // Customer 3 gets one title due today and one nine days late but settled, so neither counts as
    // overdue.
    NovoTitulo(1, 1, 5, "10.00");
    NovoTitulo(2, 2, 1, "10.00");
    NovoTitulo(3, 3, 0, "10.00");           // due today: not overdue
    NovoTitulo(4, 3, 9, "10.00", "B");      // settled
    GetLocalConfig().GravarInteger(QStringLiteral("Pesquisas.qtde_min_caract_cliente"), 0);
    QList<int> vistos, vermelhos;
    QStringList bloqueios;
    Buscar(TfrmDlgPesquisaCliente::CampoPorNome, QString(), &vistos, &vermelhos, &bloqueios);
    IBundlePtr resultado;
    TfrmDlgPesquisaCliente::PesquisarComFiltro(resultado, Todos(), false);
    // Asserted first because the marks below are matched to customers by position and mean nothing
    // if the rows differ.
    ASSERT_EQ(vistos, (QList<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(vermelhos, (QList<int>{1, 2}));
    // An unmarked row gives a single space rather than an empty text. Six rows make six pieces,
    // and only the first, customer 1, has the asterisk; customer 3 is blocked too but owes nothing
    // overdue.
    EXPECT_EQ(bloqueios.join(u'|'), QStringLiteral("*| | | | | "));
}

TEST_F(TfrmDlgPesquisaClienteTest, OkReturnsTheChosenCustomerAndCancelAnEmptyBundle) {
    // The CPF becomes one blank, not NULL or empty, so the fallback to the CNPJ has to treat
    // blanks as missing. The returned "tipo" comes from this atipo column, F or J, and not from
    // the customer kind such as N or C.
    Executar(QStringLiteral("update cliente set atipo = 'J', acpf = ' ', acgc = '12345678000199' where acodcliente = 2"));
    const struct {
        int Codigo;
        const char* Nome;
        const char* Tipo;
        const char* CpfCnpj;
    } casos[] = {
        {1, "ANA MARIA", "F", "00000000001"},
        {2, "BETO CONVENIO", "J", "12345678000199"},  // a blank CPF gives the CNPJ
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos;
        Buscar(TfrmDlgPesquisaCliente::CampoPorNome, QString::fromLatin1(c.Nome), &vistos, nullptr, nullptr, c.Codigo);
        IBundlePtr resultado;
        // Asserted because the bundle is dereferenced on the next lines.
        ASSERT_TRUE(TfrmDlgPesquisaCliente::PesquisarComFiltro(resultado, Todos(), false));
        EXPECT_EQ(resultado->GetInteger(QStringLiteral("codigo")), c.Codigo);
        EXPECT_EQ(resultado->GetString(QStringLiteral("nome")), QString::fromLatin1(c.Nome));
        EXPECT_EQ(resultado->GetString(QStringLiteral("tipo")), QString::fromLatin1(c.Tipo));
        EXPECT_EQ(resultado->GetString(QStringLiteral("cpf_cnpj")), QString::fromLatin1(c.CpfCnpj));
    }
    QList<int> vistos;
    Buscar(TfrmDlgPesquisaCliente::CampoPorNome, QStringLiteral("ANA"), &vistos);
    IBundlePtr resultado;
    EXPECT_FALSE(TfrmDlgPesquisaCliente::Pesquisar(resultado));
    // Cancelling still hands back a bundle, only without entries, so a caller may ask for its
    // Count without testing for null.
    ASSERT_TRUE(resultado);
    EXPECT_EQ(resultado->Count(), 0);
}

// Without the right to see phones, neither the fields nor the grid's column show.
TEST_F(TfrmDlgPesquisaClienteTest, PhonesAreHiddenUnlessTheFilterShowsThem) {
    for (const bool exibir : {false, true}) {
        SCOPED_TRACE(exibir);
        // Both start as the opposite of what is expected, so the test fails if the handler never
        // runs.
        bool campoVisivel = !exibir, colunaVisivel = !exibir;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaCliente&>(Form);
            campoVisivel = f.edtFone->isVisible();
            // A column missing from the grid gives a negative index and counts as hidden; the
            // index is tested before it is used as a subscript.
            const int coluna = f.DBGrid1->Columns().IndexOf(QStringLiteral("AFONE"));
            colunaVisivel = coluna >= 0 && f.DBGrid1->Columns()[coluna].Visible();
            f.edtWhat->SetText(QStringLiteral("ANA"));
            f.btnPesquisar->Click();
            FotografarWidget(f, exibir ? QStringLiteral("pesquisa_cliente") : QStringLiteral("pesquisa_cliente_sem_fone"));
            return int(mrCancel);
        });
        IBundlePtr resultado;
        TfrmDlgPesquisaCliente::PesquisarComFiltro(resultado, exibir ? QStringLiteral("ExibirFone=True") : QString(),
                                                   false);
        EXPECT_EQ(campoVisivel, exibir);
        EXPECT_EQ(colunaVisivel, exibir);
    }
}

}  // namespace tst_fmDlgPesquisaCliente_impl
