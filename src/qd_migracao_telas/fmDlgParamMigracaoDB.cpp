#include "fmDlgParamMigracaoDB.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConfig.h>
#include <uAppCoreExcecoes.h>
#include <dmConnection.h>
#include <uDatabaseMigration.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSysInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

namespace fmDlgParamMigracaoDB_impl {

const QString ChaveOrigem = QStringLiteral("MigracaoBD.DatabaseName");
const QString ChaveUsuario = QStringLiteral("MigracaoBD.Usuario");
const QString TituloLimpar = QStringLiteral("Limpar banco de dados");

QString Tempo(qint64 Ms) {
    return QTime::fromMSecsSinceStartOfDay(int(Ms % (24 * 3600 * 1000))).toString(QStringLiteral("hh:mm:ss,zzz"));
}

}  // namespace fmDlgParamMigracaoDB_impl

using namespace fmDlgParamMigracaoDB_impl;

TfrmDlgParamMigracaoDB::TfrmDlgParamMigracaoDB(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamMigracaoDB"));
    SetCaption(QString::fromUtf8("Parâmetros de Migração do Banco de Dados"));
    SetClientSize(839, 499);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(12, 8, 12, 4);

    lblLocalBanco = new QLabel(QStringLiteral("Informe o banco de origem"), Corpo());
    lblLocalBanco->setObjectName(QStringLiteral("lblLocalBanco"));
    corpo->addWidget(lblLocalBanco);
    edtSourceDatabaseName = new QLineEdit(Corpo());
    edtSourceDatabaseName->setObjectName(QStringLiteral("edtSourceDatabaseName"));
    lblLocalBanco->setBuddy(edtSourceDatabaseName);
    corpo->addWidget(edtSourceDatabaseName);

    // Both databases are opened with the login typed here: the program keeps
    // no administrator password of its own.
    auto* linha = new QHBoxLayout;
    const auto campo = [&](const char* Rotulo, QWidget* W, int Largura) {
        auto* caixa = new QVBoxLayout;
        caixa->setSpacing(2);
        auto* l = new QLabel(QString::fromUtf8(Rotulo), Corpo());
        l->setBuddy(W);
        caixa->addWidget(l);
        caixa->addWidget(W);
        W->setFixedWidth(Largura);
        linha->addLayout(caixa);
        return l;
    };
    edtUsuario = new QLineEdit(Corpo());
    edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    campo("&Usuário", edtUsuario, 140);
    edtSenha = new QLineEdit(Corpo());
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    campo("&Senha", edtSenha, 140);
    edtDataInicialPedidos = new TztEdit(Corpo(), QStringLiteral("edtDataInicialPedidos"));
    edtDataInicialPedidos->SetEditStyle(esDateTime);
    edtDataInicialPedidos->SetDateFormat(QStringLiteral("dd/MM/yyyy"));
    lblDataInicialPedidos = campo("Data Inicial (Pedidos)", edtDataInicialPedidos, 110);
    lblDataInicialPedidos->setObjectName(QStringLiteral("lblDataInicialPedidos"));
    linha->addStretch(1);
    corpo->addLayout(linha);

    const auto caixa = [&](const char* Nome, const char* Texto, bool Marcada) {
        auto* c = new QCheckBox(QString::fromUtf8(Texto), Corpo());
        c->setObjectName(QLatin1String(Nome));
        c->setChecked(Marcada);
        corpo->addWidget(c);
        return c;
    };
    chkImportarEstoque = caixa("chkImportarEstoque", "Importar Estoque", false);
    chkDocsFiscais = caixa("chkDocsFiscais", "Importar Documentos Fiscais (Notas, Pedidos)", true);
    chkMigrarContasAReceber = caixa("chkMigrarContasAReceber", "Importar Contas a Receber", true);
    chkMigrarContasAPagar = caixa("chkMigrarContasAPagar", "Importar Contas a Pagar", true);

    lblErros = new QLabel(QString::fromUtf8("Informações"), Corpo());
    lblErros->setObjectName(QStringLiteral("lblErros"));
    corpo->addWidget(lblErros);
    cdsInformacoes.FieldDefs().Add(QStringLiteral("Atividade"), ftString, 50);
    cdsInformacoes.FieldDefs().Add(QStringLiteral("Message"), ftString, 300);
    cdsInformacoes.CreateDataSet();
    dsInformacoes.SetDataSet(&cdsInformacoes);
    DBGrid1 = new TDBGrid(Corpo(), QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&dsInformacoes);
    DBGrid1->SetReadOnly(true);
    DBGrid1->Columns().Add(QStringLiteral("Message"), QStringLiteral("Mensagem")).SetWidth(780);
    corpo->addWidget(DBGrid1, 1);
    lblTempoGastoUltOp = new QLabel(QStringLiteral("00:00:00,000"), Corpo());
    lblTempoGastoUltOp->setObjectName(QStringLiteral("lblTempoGastoUltOp"));
    corpo->addWidget(lblTempoGastoUltOp, 0, Qt::AlignRight);
    StatusBar1 = new QStatusBar(Corpo());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    corpo->addWidget(StatusBar1);

    btnOk->SetCaption(QStringLiteral("Ok"));
    btnOk->SetModalResult(mrNone);
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    btnCancela->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamMigracaoDB::btnOkClick);
    Ligar(btnCancela, &QPushButton::clicked, this, &TfrmDlgParamMigracaoDB::btnCancelaClick);
}

TfrmDlgParamMigracaoDB::~TfrmDlgParamMigracaoDB() {
    // The last source typed is offered next time.
    try {
        GetLocalConfig().GravarString(ChaveOrigem, edtSourceDatabaseName->text());
        GetLocalConfig().GravarString(ChaveUsuario, edtUsuario->text());
    } catch (...) {
    }
}

void TfrmDlgParamMigracaoDB::Abrir() {
    TFormPtr<TfrmDlgParamMigracaoDB> form(TForm::Create<TfrmDlgParamMigracaoDB>());
    form->ShowModal();
}

void TfrmDlgParamMigracaoDB::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    TLocalConfig& estacao = GetLocalConfig();
    edtSourceDatabaseName->setText(estacao.LerString(ChaveOrigem, QSysInfo::machineHostName() + QStringLiteral(":quindora70")));
    edtUsuario->setText(estacao.LerString(ChaveUsuario, estacao.GetDbUser()));
    edtDataInicialPedidos->SetAsDateTime(EncodeDate(2020, 1, 1));
}

void TfrmDlgParamMigracaoDB::closeEvent(QCloseEvent* Evento) {
    // During a run only "Cancela" stops it, between rows.
    if (Migrador) {
        Evento->ignore();
        return;
    }
    TfrmDlgOkCancelHelpApp::closeEvent(Evento);
}

void TfrmDlgParamMigracaoDB::Ocupado(bool Sim) {
    btnOk->setEnabled(!Sim);
    btnOk->SetDefault(!Sim);
    btnCancela->SetCaption(Sim ? QStringLiteral("Cancela") : QStringLiteral("Fechar"));
    btnCancela->SetDefault(Sim);
}

void TfrmDlgParamMigracaoDB::Acrescentar(const QString& Texto) {
    cdsInformacoes.Append();
    cdsInformacoes.FieldByName(QStringLiteral("Message")).SetAsString(Texto.left(300));
    cdsInformacoes.Post();
}

void TfrmDlgParamMigracaoDB::MigradorMensagem(TDatabaseMigrator& Sender, const QString& Texto) {
    // Before and after the run, on this thread: the window breathes between
    // the analysis's messages.
    MostrarMensagem(Texto, Sender.TempoPasso);
    QCoreApplication::processEvents();
}

void TfrmDlgParamMigracaoDB::MigradorErro(TDatabaseMigrator&, const QString& Texto) {
    Acrescentar(Texto);
    QCoreApplication::processEvents();
}

void TfrmDlgParamMigracaoDB::btnCancelaClick() {
    // Idle, or still analysing: the dialog closes once the run has returned.
    if (!Migrador || !Migrador->Executando) {
        SetModalResult(mrCancel);
        return;
    }
    if (MessageBox(QString::fromUtf8("Deseja cancelar a migração do banco de dados? A operação não foi concluída e o "
                                     "banco de dados pode estar num estado instável"),
                   QStringLiteral("Cancelar"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES)
        Migrador->Cancelar();
}

void TfrmDlgParamMigracaoDB::btnOkClick() {
    cdsInformacoes.MergeChangeLog();
    cdsInformacoes.EmptyDataSet();
    Ocupado(true);
    std::unique_ptr<TConnection> origem, destino;
    std::unique_ptr<TDatabaseMigrator> migrador;
    const auto ocioso = qScopeGuard([&] {
        Migrador = nullptr;
        migrador.reset();
        origem.reset();
        destino.reset();
        Ocupado(false);
    });
    const QString usuario = edtUsuario->text().trimmed(), senha = edtSenha->text();
    if (usuario.isEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Informe o usuário do banco de dados."));
    // The engine's own refusal (unknown alias, wrong login) is kept after
    // ours, which says which database it was.
    const auto abrir = [&](const QString& Banco, const char* Qual) {
        try {
            return TConnection::CriarConexao(Banco, usuario, senha);
        } catch (const Exception& e) {
            throw uAppCore::EValidationError(
                QString::fromUtf8("Não foi possível abrir o banco de dados de %1 \"%2\". Verifique o endereço, o "
                                  "usuário e a senha.\n%3")
                    .arg(QString::fromUtf8(Qual), Banco, e.Message()));
        }
    };
    origem = abrir(edtSourceDatabaseName->text().trimmed(), "origem");
    destino = abrir(Connection->GetDatabase().DatabaseName(), "destino");
    migrador = std::make_unique<TDatabaseMigrator>(*origem, *destino);
    Migrador = migrador.get();
    Migrador->OnMensagem = [this](TDatabaseMigrator& S, const QString& T) { MigradorMensagem(S, T); };
    Migrador->OnErro = [this](TDatabaseMigrator& S, const QString& T) { MigradorErro(S, T); };
    Migrador->CriarTabelaControle();
    Migrador->SetImportarEstoque(chkImportarEstoque->isChecked());
    Migrador->SetDataInicialPedidos(ToQDate(edtDataInicialPedidos->AsDateTime()));
    if (!Migrador->LimpezaBancoRegistrada()) {
        const int botoes = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
        const bool limpar =
            MessageBox(QString::fromUtf8("Atenção! Deseja apagar as informações contidas no banco antes de iniciar a "
                                         "importação?"),
                       TituloLimpar, botoes) == IDYES;
        if (limpar && MessageBox(QString::fromUtf8("Atenção! Todos os dados serão deletados. Confirma?"), TituloLimpar,
                                 botoes) != IDYES)
            throw Exception(QString::fromUtf8("Operação cancelada!"));
        Migrador->RegistrarLimpezaBanco(limpar);
    }
    Migrador->SetImportarDocumentosFiscais(chkDocsFiscais->isChecked());
    Migrador->SetImportarContasReceber(chkMigrarContasAReceber->isChecked());
    Migrador->SetImportarContasPagar(chkMigrarContasAPagar->isChecked());
    const bool estoque = Migrador->GetImportarEstoque();
    Migrador->SetZerarEstoqueNegativo(estoque);
    if (estoque && Migrador->HaEstoqueNegativo() &&
        MessageBox(QString::fromUtf8("Atenção! O estoque dos produtos listados na caixa de mensagem está negativo. \r\n"
                                     "Deseja zerar as quantidades destes produtos na migração?"),
                   QStringLiteral("Estoque negativo"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        Migrador->SetZerarEstoqueNegativo(false);
    Migrador->SetContinuarComEstoqueReservado(estoque);
    if (estoque && Migrador->HaEstoqueReservado() &&
        MessageBox(QString::fromUtf8("Atenção! Os produtos listados na caixa de mensagem estão reservados. \r\n"
                                     "Deseja continuar com a migração?"),
                   QStringLiteral("Estoque reservado"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        Migrador->SetContinuarComEstoqueReservado(false);
    Executar();
    MessageBox(QString::fromUtf8("Migração concluída com sucesso"), Caption(), MB_ICONINFORMATION);
}

void TfrmDlgParamMigracaoDB::Executar() {
    // The run goes on a worker: the window stays alive and "Cancela" is heard
    // at once, while the grid fills from the messages the run posts here.
    // Nothing else touches the run's two connections meanwhile.
    QPointer<TfrmDlgParamMigracaoDB> eu(this);
    Migrador->OnMensagem = [eu](TDatabaseMigrator& S, const QString& T) {
        const qint64 passo = S.TempoPasso;
        QMetaObject::invokeMethod(
            eu, [eu, T, passo] { if (eu) eu->MostrarMensagem(T, passo); }, Qt::QueuedConnection);
    };
    Migrador->OnErro = [eu](TDatabaseMigrator&, const QString& T) {
        QMetaObject::invokeMethod(
            eu, [eu, T] { if (eu) eu->Acrescentar(T); }, Qt::QueuedConnection);
    };
    std::exception_ptr falha;
    TDatabaseMigrator* m = Migrador;
    QThread* principal = QThread::currentThread();
    // A connection answers only to the thread it lives in: lent to the
    // worker for the run, handed back by the worker at its end.
    const auto adotar = [m] {
        m->ConexaoOrigem.GetDatabase().Attachment().Adopt();
        m->ConexaoDestino.GetDatabase().Attachment().Adopt();
    };
    std::unique_ptr<QThread> trabalho(QThread::create([m, principal, adotar, &falha] {
        try {
            adotar();
            m->Executar();
        } catch (...) {
            falha = std::current_exception();
        }
        m->ConexaoOrigem.moveToThread(principal);
        m->ConexaoDestino.moveToThread(principal);
    }));
    m->ConexaoOrigem.moveToThread(trabalho.get());
    m->ConexaoDestino.moveToThread(trabalho.get());
    QEventLoop espera;
    Ligar(trabalho.get(), &QThread::finished, &espera, &QEventLoop::quit);
    trabalho->start();
    espera.exec();
    trabalho->wait();
    adotar();
    // The run's last messages, posted before it ended.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (falha) std::rethrow_exception(falha);
}

void TfrmDlgParamMigracaoDB::MostrarMensagem(const QString& Texto, qint64 TempoPasso) {
    const QString decorrido = Tempo(TempoPasso);
    Acrescentar(ToQDateTime(Now()).time().toString(QStringLiteral("hh:mm:ss,zzz")) + QStringLiteral(" / ") + decorrido +
                QStringLiteral(" - ") + Texto);
    StatusBar1->showMessage(Texto);
    lblTempoGastoUltOp->setText(decorrido);
}
