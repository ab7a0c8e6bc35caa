// Every hub action that opens a query, console, report or export, run as
// the demo's administrator of company '1': the other company's rows of
// today (db/demo, each marked "ZZ FILIAL DOIS") never appear in what the
// screen lists after a search over a wide period, in a report it previews,
// in a text it shows or in a file it writes. The list is the hub's own
// tables, so a new action is in it by construction; the few that cannot run
// headless say why.
#include "HubDemo.h"

#include <DB.h>
#include <DateUtils.h>
#include <Forms.h>
#include <MessageHook.h>
#include <QRExport.h>
#include <QuickRpt.h>
#include <Servicos.h>
#include <frPeriodo.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace tst_EmpresaDasConsultas_impl {

// The mark of the branch's rows, and their amount as a screen, a report or
// a file writes it.
const QString Marca = QStringLiteral("ZZ FILIAL DOIS");
const QRegularExpression& Marcas() {
    static const QRegularExpression m(QStringLiteral("ZZ FILIAL DOIS|2\\.?222,22|2222\\.22"));
    return m;
}

// Actions run whose generic pass (wide periods, Pesquisar, Ok) reads nothing
// to check, and why; every other action must show something.
const QHash<QString, const char*>& SemLeitura() {
    static const QHash<QString, const char*> s = {
        {"actConfigImpressoras", "the report printers' settings: no rows at all"},
        {"actAbrirConCadContribuinte", "asks SEFAZ for the registry of a taxpayer typed in"},
        {"actAbrirConStatusNFe", "asks SEFAZ for the status of one access key typed in"},
        {"actAbrirConStatusWebService", "asks SEFAZ for its services' status: no rows of the database"},
        {"actExportarXMLPorPeriodo", "writes to the folder and kinds its dialog asks for, left blank here"},
        {"actAbrirGraficoAnualVendas", "draws the year's figures as charts, with no list to read"},
        {"actAbrirConVolVendasMecanicos", "lists once a mechanic is chosen; none is"},
        {"actAbrirConVolVendasVendedores", "lists once a seller is chosen; none is"},
        {"actVisualizarRelRecebido", "shows a report file received from the server; the demo has none"},
        {"actAbrirExportadorBalanco", "exports the products being counted; the demo has none"},
        {"actAbrirExportadorItensMGV", "writes the scale's file where its dialog is told, left blank here"},
        {"actAbrirExportadorSysPDV", "writes the PDV's files where its dialog is told, left blank here"},
        {"actAbrirGerarSpedSintegra", "needs the folder of the file typed in its dialog"},
        {"actAbrirConHistoricoOrdemProducao", "one production order, whose number is typed in"},
        {"actRelOrdemProducao", "one production order, whose number is typed in"},
        {"actAbrirConCustoProducao", "one product's composition cost, whose code is typed in"},
        {"actAbrirConTemposProducao", "one product's production times, whose code is typed in"},
        {"actAbrirConNecesCompraProducao", "analyses the orders put in its list; none is"},
        {"actRelAuditoriaProduto", "one product, whose code is typed in"},
        {"actRelAuxilioBalanco", "the products being counted; the demo has none"},
        {"actRelStatusAtualPdvs", "reads the registers' own status, which no station of the test has"},
        {"actRelFluxoCaixa", "asks its accounts and kind in a dialog of its own, left blank here"},
        {"actRelHistoricoPedido", "one order, whose number is typed in"},
        {"actRelPosicaoAtualDoEstoque", "asks its sector and options, left blank here"},
        {"actRelAuditoriaExclusao", "asks what was deleted, left blank here"},
        {"actRelHistoricoRequisicoes", "one requisition, whose number is typed in"},
        {"actRelResumoEstoqueVendido", "mails the summary to an address typed in"},
        {"actRelEtiquetasPrecoPimacoA4251", "prints the labels of the products chosen; none is"},
        {"actAbrirRelFaturaComissoes", "one commission invoice, whose number is typed in"},
        {"actRelMovCaixaPDVs", "one station, chosen in its dialog"},
        {"actRelMovimentacaoCaixaNoPeriodo", "one station, chosen in its dialog"},
    };
    return s;
}

bool AbreConsulta(const TDefAcao& D) {
    static const QRegularExpression nome(
        QStringLiteral("^act(Abrir)?(Con(?!fig)|Rel|Graf|Dash|Resumo|Listagem|Lst|Export|Demonst|Extrato|Livro|Mapa)"));
    static const QRegularExpression legenda(QStringLiteral("Consulta|Relat|Listagem|Exporta|Extrato|Resumo|Demonstrativo"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (D.Abertura == TAbertura::SemManipulador || D.Abertura == TAbertura::Vazio || D.Abertura == TAbertura::Ajuda)
        return false;
    return nome.match(QLatin1String(D.Nome)).hasMatch() ||
           legenda.match(QString::fromUtf8(D.Caption)).hasMatch();
}

// What a screen shows: its datasets' rows and its views' cells, as text.
QString TextoDaTela(QWidget& W) {
    QStringList t;
    for (TDataSet* d : W.findChildren<TDataSet*>()) {
        if (!d->Active()) continue;
        int linhas = 0;
        for (d->First(); !d->Eof() && linhas < 5000; d->Next(), ++linhas)
            for (int i = 0; i < d->Fields().Count(); ++i) t << d->Fields()[i].DisplayText();
    }
    for (QAbstractItemView* v : W.findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* m = v->model();
        if (!m) continue;
        for (int r = 0; r < qMin(m->rowCount(), 5000); ++r)
            for (int c = 0; c < m->columnCount(); ++c) t << m->index(r, c).data().toString();
    }
    for (QPlainTextEdit* e : W.findChildren<QPlainTextEdit*>()) t << e->toPlainText();
    for (QTextEdit* e : W.findChildren<QTextEdit*>()) t << e->toPlainText();
    return t.join(u'|');
}

// Widens every period of a form and presses its search.
void Pesquisar(QWidget& W) {
    for (TfmePeriodo* p : W.findChildren<TfmePeriodo*>()) {
        p->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2000, 1, 1))));
        p->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2030, 12, 31))));
    }
    if (auto* b = W.findChild<QAbstractButton*>(QStringLiteral("btnPesquisar")); b && b->isEnabled()) b->click();
}

// Every modal form: searched, read, confirmed once (a report dialog's Ok runs
// its report), then closed; a form opened from one opened from a third is
// only read.
class TModaisLidos : public IModalRunner {
public:
    TModaisLidos() { FAnterior = TServicos::SetModal(this); }
    ~TModaisLidos() override { TServicos::SetModal(FAnterior); }
    int Executar(TForm& Form) override {
        ++FProfundidade;
        QPointer<TForm> f(&Form);
        Form.show();
        if (FProfundidade <= 2) {
            Pesquisar(Form);
            if (f) Textos << TextoDaTela(*f);
            if (f)
                if (auto* ok = f->findChild<QAbstractButton*>(QStringLiteral("btnOk")); ok && ok->isEnabled()) ok->click();
        }
        if (f) Textos << TextoDaTela(*f);
        if (f) f->hide();
        --FProfundidade;
        return mrCancel;
    }
    QStringList Textos;

private:
    IModalRunner* FAnterior = nullptr;
    int FProfundidade = 0;
};

// Files asked to be written go to the test's folder and are read back;
// nothing is opened from disk, no printer is chosen.
class TArquivosLidos : public IFileDialogs, public IPrintDialogs, public IShell {
public:
    explicit TArquivosLidos(const QString& Pasta) : FPasta(Pasta) {
        FArquivos = TServicos::SetArquivos(this);
        FImpressao = TServicos::SetImpressao(this);
        FShell = TServicos::SetShell(this);
    }
    ~TArquivosLidos() override {
        TServicos::SetArquivos(FArquivos);
        TServicos::SetImpressao(FImpressao);
        TServicos::SetShell(FShell);
    }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString& Nome, const QString&) override {
        const QString arquivo = QDir(FPasta).filePath(QStringLiteral("%1_%2").arg(++FNumero).arg(
            QFileInfo(Nome.isEmpty() ? QStringLiteral("exportado.txt") : Nome).fileName()));
        Escritos << arquivo;
        return arquivo;
    }
    QString EscolherPasta(const QString&, const QString&) override { return FPasta; }
    bool EscolherImpressora(QPrinter&) override { return false; }
    QStringList Impressoras() override { return {}; }
    QString ImpressoraPadrao() override { return {}; }
    bool Abrir(const QString& Arquivo) override {
        Escritos << Arquivo;
        return true;
    }
    // The text of the files written since the last call, asked for by name or
    // put in the folder (Latin-1 or UTF-8 alike for the mark); then the folder is emptied.
    QString Ler() {
        QStringList t;
        QStringList arquivos = Escritos;
        QDirIterator it(FPasta, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) arquivos << it.next();
        for (const QString& a : std::as_const(arquivos)) {
            QFile f(a);
            if (f.open(QIODevice::ReadOnly)) t << QString::fromLatin1(f.read(4 << 20));
        }
        for (const QString& a : std::as_const(arquivos))
            if (a.startsWith(FPasta)) QFile::remove(a);
        Escritos.clear();
        return t.join(u'|');
    }
    QStringList Escritos;

private:
    QString FPasta;
    int FNumero = 0;
    IFileDialogs* FArquivos = nullptr;
    IPrintDialogs* FImpressao = nullptr;
    IShell* FShell = nullptr;
};

class TEmpresaDasConsultasTest : public THubDemo {
protected:
    TEmpresaDasConsultasTest() {
        QRSetPreviewInterface([this](TQuickRep& R, bool) { Relatorios << QRTextoExportado(R.Prepare()); });
    }
    ~TEmpresaDasConsultasTest() override { QRSetPreviewInterface(nullptr); }
    QStringList Relatorios;
};

}  // namespace tst_EmpresaDasConsultas_impl

using namespace tst_EmpresaDasConsultas_impl;

TEST_F(TEmpresaDasConsultasTest, NoActionOfCompanyOneShowsTheOtherCompanysRows) {
    ASSERT_EQ(Linhas(QStringLiteral("select count(*) from notas where acodempresa = '2' and aobservacao = :m"),
                     {{QStringLiteral("m"), Marca}}),
              QStringLiteral("4"));
    TModaisLidos modais;
    TArquivosLidos arquivos(QDir(Pasta.Caminho()).filePath(QStringLiteral("exportados")));
    QDir().mkpath(QDir(Pasta.Caminho()).filePath(QStringLiteral("exportados")));
    // Every question answered with its way out (No, Cancel); the boxes' texts are read too.
    QStringList caixas;
    const TMessageBoxHook anterior = SetMessageBoxHook([&caixas](const QString& Texto, const QString&, int Flags) {
        caixas << Texto;
        const int botoes = Flags & 0xF;
        if (botoes == MB_YESNO || botoes == MB_YESNOCANCEL) return IDNO;
        return botoes == MB_OKCANCEL ? IDCANCEL : IDOK;
    });
    const auto devolver = qScopeGuard([&] { SetMessageBoxHook(anterior); });
    QStringList todas, rodadas, vistas, mudas;
    for (const auto& tabela : {AcoesCadastros(), AcoesLancamentos(), AcoesConsultas(), AcoesRelatorios()})
        for (const TDefAcao& d : tabela) {
            const QString nome = QLatin1String(d.Nome);
            todas << nome;
            if (!AbreConsulta(d) || !MainFormController->TemAbridor(nome)) continue;
            TAction* acao = MainFormController->Acao(nome);
            if (!acao || !acao->Enabled()) continue;
            const QList<QWidget*> antes = QApplication::topLevelWidgets();
            modais.Textos.clear();
            Relatorios.clear();
            caixas.clear();
            acao->Execute();
            QStringList textos = modais.Textos;
            QList<QPointer<QWidget>> novas;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!antes.contains(w)) novas << w;
            for (const QPointer<QWidget>& w : novas) {
                if (!w) continue;
                Pesquisar(*w);
                if (w) textos << TextoDaTela(*w);
            }
            textos << Relatorios << caixas << arquivos.Ler();
            rodadas << nome;
            if (textos.join(QString()).size() < 60 && !SemLeitura().contains(nome)) mudas << nome;
            if (textos.join(u'|').contains(Marcas())) vistas << nome;
            // Closed as the user closes them, so a form tears down shown-then-hidden.
            for (const QPointer<QWidget>& w : novas)
                if (w) w->close();
            for (const QPointer<QWidget>& w : novas) delete w.data();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    EXPECT_GT(rodadas.size(), 150) << rodadas.join(u' ').toStdString();
    EXPECT_EQ(vistas, QStringList{}) << "the other company's rows shown";
    EXPECT_EQ(mudas, QStringList{}) << "nothing read: list them with the reason";
    for (auto it = SemLeitura().cbegin(); it != SemLeitura().cend(); ++it)
        EXPECT_TRUE(todas.contains(it.key())) << it.key().toStdString() << " is no action of the hub";
}
