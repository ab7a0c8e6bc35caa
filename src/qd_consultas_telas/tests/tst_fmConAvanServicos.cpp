// The service-order query on the demo database: each filter lists what a
// plain query over the workshop's orders selects; the plate is checked before
// anything runs; the vehicle and situation texts; the choices kept per
// station; the workbook and the ad-hoc listing.
#include "BancoConsultas.h"

#include <fmConAvanServicos.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Math.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <System.h>
#include <dmConAvanServicosModel.h>
#include <frPeriodo.h>
#include <uFiltrosCompras.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tst_fmConAvanServicos_impl {

// The tests share this way of opening the form. Each call builds a new one, which lets a test
// close a form and check what the next one remembers.
class ConAvanServicosTest : public TBancoConsultas {
protected:
    std::unique_ptr<TfrmConAvanServicos> Abrir() {
        std::unique_ptr<TfrmConAvanServicos> t(TForm::Create<TfrmConAvanServicos>());
        t->show();
        return t;
    }
};

using TT = TfrmConAvanServicos;

// Sets a wide starting point: issue dates over the whole of 2026 and no box ticked. The marks in
// ckbStatus are not touched, so a case that ticks chkStatus has to set them as well.
void Neutra(TT& T) {
    T.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 1, 1)));
    T.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    // Index 0 dates the orders by issue, 1 by acceptance and 2 by expected delivery, as the cases
    // below use them.
    T.cboTipoData->setCurrentIndex(0);
    for (QCheckBox* c : {T.chkNumero, T.chkCliente, T.chkRecepcionista, T.chkTecnico, T.chkSituacao, T.chkPlaca,
                         T.chkStatus})
        c->setChecked(false);
    // The fields are filled although their boxes are unticked, so a filter that ignored its box
    // would shorten the list and be noticed.
    for (TztEdit* e : {T.edtNumero, T.edtCodCliente, T.edtCodRecepcionista, T.edtCodTecnico, T.edtCodSituacao})
        e->SetAsInteger(1);
    T.edtPlaca->SetText(QStringLiteral("ABC1D23"));
    for (QComboBox* c : {T.cboTipo, T.cboFaturado, T.cboFaturadoServicos}) c->setCurrentIndex(0);
}

// A code filters only when its box is ticked, so the two are set together.
void Codigo(QCheckBox* Caixa, TztEdit* Edit, int Valor) {
    Caixa->setChecked(true);
    Edit->SetAsInteger(Valor);
}

// Each choice lists exactly company '1''s workshop orders a plain query selects.
TEST_F(ConAvanServicosTest, FiltrosListamOQueAConsultaSimplesSeleciona) {
    auto tela = Abrir();
    // Both ends are the same day, which must cover all of it: for day 7 the plain query takes
    // everything from 2026-12-07 up to, but not including, 2026-12-08.
    const auto periodo = [](TT& T, int Tipo, int Dia) {
        T.cboTipoData->setCurrentIndex(Tipo);
        T.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, Dia)));
        T.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, Dia)));
    };
    // Onde holds the whole condition on the order type, because a choice in cboTipo changes it. In
    // the goods case, "is distinct from 'T'" also takes orders whose flag is null, which a plain
    // <> would lose.
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        const char* Onde;
    } casos[] = {
        {"orders and quotes of the year", [](TT&) {}, "p.tipo in ('R', 'X')"},
        {"service orders", [](TT& T) { T.cboTipo->setCurrentIndex(1); }, "p.tipo = 'R'"},
        {"quotes", [](TT& T) { T.cboTipo->setCurrentIndex(2); }, "p.tipo = 'X'"},
        {"accepted on a day", [&](TT& T) { periodo(T, 1, 7); },
         "p.tipo in ('R', 'X') and p.data_aceite >= '2026-12-07' and p.data_aceite < '2026-12-08'"},
        {"expected on a day, to its last minute", [&](TT& T) { periodo(T, 2, 10); },
         "p.tipo in ('R', 'X') and p.data_entrega >= '2026-12-10' and p.data_entrega < '2026-12-11'"},
        {"open", [](TT& T) {
             T.chkStatus->setChecked(true);
             // The text has one character per status in the list, 1 for marked. Marking the first
             // alone selects status 'A'.
             MarcarPeloTexto(*T.ckbStatus, QStringLiteral("10000"));
         },
         "p.tipo in ('R', 'X') and p.status = 'A'"},
        {"customer", [](TT& T) { Codigo(T.chkCliente, T.edtCodCliente, 1451); },
         "p.tipo in ('R', 'X') and p.cliente_id = 1451"},
        {"receptionist", [](TT& T) { Codigo(T.chkRecepcionista, T.edtCodRecepcionista, 5); },
         "p.tipo in ('R', 'X') and p.vendedor_id = 5"},
        {"technician", [](TT& T) { Codigo(T.chkTecnico, T.edtCodTecnico, 1); },
         "p.tipo in ('R', 'X') and p.mecanico_id = 1"},
        {"situation", [](TT& T) { Codigo(T.chkSituacao, T.edtCodSituacao, 2); },
         "p.tipo in ('R', 'X') and p.situacao = 2"},
        {"number", [](TT& T) { Codigo(T.chkNumero, T.edtNumero, 7001); }, "p.tipo in ('R', 'X') and p.numero = 7001"},
        {"plate of the new kind", [](TT& T) {
             T.chkPlaca->setChecked(true);
             T.edtPlaca->SetText(QStringLiteral("ABC1D23"));
         },
         "p.tipo in ('R', 'X') and p.placa = 'ABC1D23'"},
        {"services invoiced", [](TT& T) { T.cboFaturadoServicos->setCurrentIndex(1); },
         "p.tipo in ('R', 'X') and p.lfaturado_servicos = 'T'"},
        {"goods not invoiced", [](TT& T) { T.cboFaturado->setCurrentIndex(2); },
         "p.tipo in ('R', 'X') and p.lfaturado is distinct from 'T'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Neutra(*tela);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        // Read after the case has run, since the case may have changed the date type. When it has,
        // its own condition carries the dates and the year of issue must not narrow the list
        // further.
        const QString periodoAno = tela->cboTipoData->currentIndex() == 0
                                       ? QStringLiteral("p.dataemissao >= '2026-01-01' and p.dataemissao < '2027-01-01'")
                                       : QStringLiteral("1 = 1");
        // Both texts go in with one arg call, so what is inserted is not searched again for place
        // markers. The brackets keep the case's condition whole after the and.
        const QString esperado = Plano(QStringLiteral("select p.numero from pedidos p where p.acodempresa = '1' and "
                                                      "%1 and (%2) order by p.numero")
                                           .arg(periodoAno, QLatin1String(c.Onde)));
        EXPECT_FALSE(esperado.isEmpty()) << "the demo holds rows for each choice";
        EXPECT_EQ(Coluna(tela->Model().GetDados(), "NUMERO"), esperado);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }
    // The company changes while the form is open, and the next search must already follow it.
    DefinirEmpresa("2");
    Neutra(*tela);
    tela->btnPesquisarClick();
    EXPECT_EQ(Coluna(tela->Model().GetDados(), "NUMERO"), QStringLiteral("32113"));
}

// Plates of both kinds pass; anything else is told before a search runs and
// the Filtros page stays with what was typed.
TEST_F(ConAvanServicosTest, PlacaConferidaAntesDaPesquisa) {
    auto tela = Abrir();
    Neutra(*tela);
    tela->chkPlaca->setChecked(true);
    // Three letters, then four digits or digit, letter and two digits, are accepted as typed.
    // Lower case is refused rather than converted. The plates with a dash or a space are also
    // seven characters long, so checking the length alone would let them pass.
    const struct {
        const char* Placa;
        bool Valida;
    } placas[] = {{"FRJ2C45", true}, {"DKR4521", true}, {"frj2c45", false}, {"DKR-452", false}, {"DKR 452", false}};
    for (const auto& p : placas) {
        SCOPED_TRACE(p.Placa);
        tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
        // With the dataset closed first, finding it active afterwards means that this very search
        // ran.
        tela->Model().GetDados().Close();
        tela->edtPlaca->SetText(QLatin1String(p.Placa));
        // Boxes told for an earlier plate would otherwise be counted against this one.
        Caixas.Limpar();
        // A refusal may end in EAbort, which carries no message of its own. It is swallowed here
        // so that the checks below can run; for a good plate an abort would still show, as the
        // dataset would remain closed.
        try {
            tela->btnPesquisarClick();
        } catch (const EAbort&) {
        }
        EXPECT_EQ(tela->Model().GetDados().Active(), p.Valida);
        EXPECT_EQ(Caixas.Caixas().isEmpty(), p.Valida);
        if (!p.Valida) {
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Placa do veículo inválida"));
            EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
            EXPECT_EQ(tela->edtPlaca->Text(), QLatin1String(p.Placa));
        }
    }
    // The last plate typed is an invalid one, so its filter is switched off, or it would be
    // refused before the statuses are looked at.
    tela->chkPlaca->setChecked(false);
    // With no status marked the search is refused, even though Neutra left chkStatus unticked.
    MarcarPeloTexto(*tela->ckbStatus, QStringLiteral("00000"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnPesquisarClick(); }),
              QStringLiteral("Selecione pelo menos um STATUS e tente novamente"));
}

// The van's order shows its vehicle, fuel and situation, the quote without a
// vehicle "Não Informado"; the names of the codes; the choices come back on
// the next opening; the grid exports and prints as shown.
TEST_F(ConAvanServicosTest, ResultadoComVeiculoExportadoEListado) {
    {
        // The inner block ends this form's life before the second opening below, so what the new
        // form shows must have been stored in between.
        auto tela = Abrir();
        Neutra(*tela);
        tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 6)));
        tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 6)));
        tela->btnPesquisarClick();
        TClientDataSet& d = tela->Model().GetDados();
        // The fields that follow are read from the current row, first order 32109 and, after Next,
        // order 32110. They rely on the dataset being on its first row after Coluna has read it.
        EXPECT_EQ(Coluna(d, "NUMERO"), QStringLiteral("32109,32110"));
        EXPECT_EQ(d.FieldByName(QStringLiteral("DESCR_TIPO_COMBUSTIVEL")).AsString().trimmed(), QStringLiteral("Diesel"));
        EXPECT_EQ(d.FieldByName(QStringLiteral("DESCR_SITUACAO")).AsString(), QStringLiteral("1-AGUARDANDO PECAS"));
        EXPECT_EQ(d.FieldByName(QStringLiteral("NOME_TECNICO")).AsString(), QString::fromUtf8("JOSÉ APARECIDO DA SILVA"));
        EXPECT_EQ(d.FieldByName(QStringLiteral("DATA_ACEITE")).DisplayText(), QStringLiteral("07/12/2026"));
        EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_TIPO")).AsString().trimmed(), QString::fromUtf8("Ordem de Serviço"));
        d.Next();
        // The quote has no vehicle: its fuel reads as a text while the plate stays null.
        EXPECT_EQ(d.FieldByName(QStringLiteral("DESCR_TIPO_COMBUSTIVEL")).AsString().trimmed(),
                  QString::fromUtf8("Não Informado"));
        EXPECT_TRUE(d.FieldByName(QStringLiteral("PLACA")).IsNull());
        FotografarWidget(*tela, QStringLiteral("fmConAvanServicos_resultados"));

        if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
            const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("servicos.xlsx"));
            QStringList linha;
            // Contains on a list compares whole cells, so the row is the one with the plate alone
            // in a cell. If it is missing, linha stays empty and the check fails.
            for (const QStringList& l : celulas)
                if (l.contains(QStringLiteral("FRJ2C45"))) linha = l;
            EXPECT_TRUE(linha.contains(QStringLiteral("1-AGUARDANDO PECAS"))) << linha.join(u'|').toStdString();
        }
        TColumns& colunas = tela->dbgResultados->Columns();
        const QStringList mostradas{"NUMERO", "DESC_TIPO", "PLACA", "DESCR_SITUACAO"};
        // The listing follows the grid, so just these four columns are printed.
        for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(mostradas.contains(colunas[i].FieldName()));
        std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("SERVIÇOS DO DIA 6"));
        const QString texto = TextoDoPdf(*listagem, QStringLiteral("listagem_servicos"));
        for (const char* t : {"SERVIÇOS DO DIA 6", "FRJ2C45", "1-AGUARDANDO PECAS", "2-AGUARDANDO APROVACAO"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

        // Beside the code field the situation shows its name alone, without the code in front that
        // the grid's text has. Code 99 is not registered and gives a fixed text instead of a
        // blank.
        const struct {
            TztEdit* Cod;
            int Valor;
            std::function<void()> Sair;
            TztEdit* Nome;
            const char* Esperado;
        } nomes[] = {
            {tela->edtCodTecnico, 1, [&] { tela->edtCodTecnicoExit(); }, tela->edtNomeTecnico,
             "JOSÉ APARECIDO DA SILVA"},
            {tela->edtCodSituacao, 2, [&] { tela->edtCodSituacaoExit(); }, tela->edtDescrSituacao,
             "AGUARDANDO APROVACAO"},
            {tela->edtCodSituacao, 99, [&] { tela->edtCodSituacaoExit(); }, tela->edtDescrSituacao,
             "(NÃO CADASTRADO)"},
            {tela->edtCodRecepcionista, 5, [&] { tela->edtCodRecepcionistaExit(); }, tela->edtNomeRecepcionista,
             "PAULA REGINA MENDES"},
        };
        for (const auto& n : nomes) {
            n.Cod->SetAsInteger(n.Valor);
            // Setting the number is not relied on to fetch the name; the exit handler is called
            // for that, as when the user leaves the field.
            n.Sair();
            EXPECT_EQ(n.Nome->Text(), QString::fromUtf8(n.Esperado)) << n.Valor;
        }
        // These choices differ from the zeros Neutra sets, and no search follows them, so they
        // must be kept without one being run.
        tela->cboTipo->setCurrentIndex(2);
        tela->cboFaturado->setCurrentIndex(1);
        tela->chkStatus->setChecked(true);
        MarcarPeloTexto(*tela->ckbStatus, QStringLiteral("01001"));
    }
    // Neutra is not called on this form, as it would overwrite the choices being checked.
    auto tela = Abrir();
    EXPECT_EQ(tela->cboTipo->currentIndex(), 2);
    EXPECT_EQ(tela->cboFaturado->currentIndex(), 1);
    // The second and the fifth status come back marked, and the other three unmarked.
    EXPECT_EQ(MarcasComoTexto(*tela->ckbStatus), QStringLiteral("01001"));
}

// The workshop's columns under the console's groups; under the value the
// sum of the orders shown, that of a plain query over the same orders, for
// each company.
TEST_F(ConAvanServicosTest, GruposDeColunasESomaDoRodape) {
    // The condition repeats what Neutra sets on the form: orders and quotes, issued in 2026. The
    // sum is returned in whole cents, with the number of orders beside it.
    const QString plano = QStringLiteral(
        "select cast(coalesce(sum(p.valorpedido), 0) * 100 as bigint), count(*) from pedidos p "
        "where p.acodempresa = '%1' and p.tipo in ('R', 'X') "
        "and p.dataemissao >= '2026-01-01' and p.dataemissao < '2027-01-01'");
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        DefinirEmpresa(empresa);
        auto tela = Abrir();
        Neutra(*tela);
        tela->btnPesquisarClick();
        TDBGrid& grade = *tela->dbgResultados;
        QStringList faixas;
        for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) faixas << t.Titulo;
        // The text begins with a bar because the first stretch of columns has no group title and
        // is kept as an empty entry.
        EXPECT_EQ(faixas.join(u'|'),
                  QString::fromUtf8("|Serviço|Cliente|Pagamento|Recepcionista|Técnico (Vistoria)|Veículo"));
        const auto linhas = Consultar(plano.arg(QLatin1String(empresa)));
        ASSERT_EQ(linhas.size(), 1);
        // The sums are worth comparing only if both sides cover the same number of orders, so the
        // test stops here when they do not.
        ASSERT_EQ(linhas[0].value(1).toInt(), tela->Model().GetDados().RecordCount());
        // Whole cents are scaled to Currency units by integer arithmetic, so nothing is rounded on
        // the way.
        const Currency valor = Currency::FromUnits(linhas[0].value(0).toLongLong() * (Currency::Scale / 100));
        TColumns& colunas = grade.Columns();
        TColumn& coluna = colunas[colunas.IndexOf(QStringLiteral("VR_PEDIDO"))];
        // The footer is checked first as a number and then as the formatted text the user reads.
        EXPECT_EQ(grade.ValorRodape(coluna).value<Currency>(), valor);
        EXPECT_EQ(grade.TextoRodape(coluna).trimmed(), FormatCurr(QStringLiteral(",0.00"), valor));
        // The company goes into the name, so the second pass does not overwrite the first one's
        // photograph.
        FotografarWidget(*tela, QStringLiteral("fmConAvanServicos_grupos_empresa%1").arg(QLatin1String(empresa)));

        // On paper: the value's group over the titles, the sum after the last order.
        const QStringList mostradas{"NUMERO", "VR_PEDIDO"};
        // With two columns left, an order takes one line on paper, which the line count at the end
        // depends on.
        for (int i = 0; i < colunas.Count(); ++i) colunas[i].SetVisible(mostradas.contains(colunas[i].FieldName()));
        std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("SERVIÇOS"));
        const QStringList papel =
            TextoDoPdf(*listagem, QStringLiteral("servicos_empresa%1").arg(QLatin1String(empresa))).split(u'\n');
        int faixa = -1, titulos = -1, soma = -1;
        for (int i = 0; i < papel.size(); ++i) {
            if (faixa < 0 && papel[i].contains(coluna.Faixa())) faixa = i;
            if (titulos < 0 && papel[i].contains(coluna.Title().Caption())) titulos = i;
            // The first match is kept for the group and the titles, but the last one for the sum.
            // That matters when an order's own value equals the total, as with a single order.
            if (papel[i].trimmed() == FormatCurr(QStringLiteral(",0.00"), valor)) soma = i;
        }
        EXPECT_GE(faixa, 0) << papel.join(u'\n').toStdString();
        EXPECT_LT(faixa, titulos);
        // Every order printed between the titles and the sum.
        EXPECT_EQ(soma - titulos - 1, linhas[0].value(1).toInt()) << papel.join(u'\n').toStdString();
    }
}

}  // namespace tst_fmConAvanServicos_impl
