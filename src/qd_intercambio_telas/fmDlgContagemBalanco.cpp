#include "fmDlgContagemBalanco.h"

#include <Forms.h>
#include <Guard.h>
#include <IBSQL.h>
#include <Math.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uContagemBalanco.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

namespace fmDlgContagemBalanco_impl {

QString ComDelimitador(const QString& Pasta) {
    if (Pasta.isEmpty() || Pasta.endsWith(u'/') || Pasta.endsWith(u'\\')) return Pasta;
    return Pasta + QDir::separator();
}

QHBoxLayout* LinhaPasta(QWidget* Pai, QLineEdit*& Edit, TSpeedButton*& Botao) {
    auto* linha = new QHBoxLayout;
    Edit = new QLineEdit(Pai);
    Edit->setObjectName(QStringLiteral("edtPasta"));
    Edit->setEnabled(false);
    Botao = new TSpeedButton(Pai, QStringLiteral("spdFindPasta"));
    Botao->SetCaption(QStringLiteral("..."));
    linha->addWidget(Edit, 1);
    linha->addWidget(Botao);
    return linha;
}

QStatusBar* NovaBarra(QWidget* Pai) {
    auto* barra = new QStatusBar(Pai);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setSizeGripEnabled(false);
    return barra;
}

QProgressBar* NovoGauge(QWidget* Pai) {
    auto* g = new QProgressBar(Pai);
    g->setObjectName(QStringLiteral("Gauge1"));
    g->setRange(0, 1);
    g->setValue(0);
    return g;
}

}  // namespace fmDlgContagemBalanco_impl

using namespace fmDlgContagemBalanco_impl;

// ---- Exports ----------------------------------------------------------------------------

int TfrmDlgExportacaoDispositivo::PausaProgresso = 100;

TfrmDlgExportacaoDispositivo::TfrmDlgExportacaoDispositivo(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    SetClientSize(520, 270);
    btnOk->SetModalResult(mrNone);
    btnOk->SetDefault(true);
    btnAjuda->setObjectName(QStringLiteral("btnInterromper"));
    btnAjuda->SetCaption(QStringLiteral("Interromper"));
}

void TfrmDlgExportacaoDispositivo::MontarCorpo(QWidget* Antes) {
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(16, 10, 16, 0);
    auto* form = new QFormLayout;
    if (Antes) form->addRow(new QLabel(QStringLiteral("Departamento:"), Corpo()), Antes);
    form->addRow(new QLabel(QStringLiteral("Pasta para armazenamento:"), Corpo()),
                 LinhaPasta(Corpo(), edtPasta, spdFindPasta));
    edtNomeArquivo = new QLineEdit(Corpo());
    edtNomeArquivo->setObjectName(QStringLiteral("edtNomeArquivo"));
    form->addRow(new QLabel(QStringLiteral("Nome do arquivo:"), Corpo()), edtNomeArquivo);
    corpo->addLayout(form);
    Gauge1 = NovoGauge(Corpo());
    corpo->addWidget(Gauge1);
    corpo->addStretch(1);
    StatusBar1 = NovaBarra(Corpo());
    corpo->addWidget(StatusBar1);
    Ligar(spdFindPasta, &QToolButton::clicked, this, &TfrmDlgExportacaoDispositivo::spdFindPastaClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgExportacaoDispositivo::btnAjudaClick);
}

void TfrmDlgExportacaoDispositivo::spdFindPastaClick() {
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), edtPasta->text());
    if (!pasta.isEmpty()) edtPasta->setText(QDir::toNativeSeparators(pasta));
}

QString TfrmDlgExportacaoDispositivo::ArquivoDestino() const {
    return ComDelimitador(edtPasta->text()) + edtNomeArquivo->text();
}

void TfrmDlgExportacaoDispositivo::Progresso(const QString& Descricao, bool& Cancelar, int Total, int Posicao) {
    Gauge1->setMaximum(qMax(Total, 1));
    Gauge1->setValue(qMin(Posicao, Gauge1->maximum()));
    StatusBar1->showMessage(FormatFloat(QStringLiteral("000000"), Posicao) + u'/' +
                            FormatFloat(QStringLiteral("000000"), Total) + QStringLiteral(" - Produto: ") + Descricao);
    Cancelar = FParar;
    QCoreApplication::processEvents();
    if (PausaProgresso > 0) QThread::msleep(PausaProgresso);
}

void TfrmDlgExportacaoDispositivo::Executar(const QString& TituloErro, const std::function<void()>& Exportar) {
    if (!QFileInfo(edtPasta->text()).isDir())
        throw uAppCore::EValidationError(QStringLiteral("Erro: O diretório selecionado é inválido"));
    FParar = false;
    StatusBar1->showMessage(QStringLiteral("Aguarde, processando..."));
    QCoreApplication::processEvents();
    try {
        Exportar();
    } catch (const uAppCore::EValidationError&) {
        // Nothing to export, or a setting missing: the message says it all.
        StatusBar1->showMessage(QStringLiteral("Operação concluída com erro"));
        throw;
    } catch (const Exception& E) {
        StatusBar1->showMessage(QStringLiteral("Operação concluída com erro"));
        MessageBox(QStringLiteral("Ocorreu um erro durante o processo: \r\n") + E.Message(), TituloErro,
                   MB_OK | MB_ICONERROR);
        return;
    }
    StatusBar1->showMessage(QStringLiteral("Operação realizada com sucesso"));
}

TfrmDlgExpContagemBalanco::TfrmDlgExpContagemBalanco(QWidget* Owner) : TfrmDlgExportacaoDispositivo(Owner) {
    setObjectName(QStringLiteral("frmDlgExpContagemBalanco"));
    SetCaption(QStringLiteral("Exportar Itens em Balanço para Contagem"));
    MontarCorpo(nullptr);
    edtNomeArquivo->setText(QStringLiteral("Exporta.txt"));
    edtPasta->setText(GetLocalConfig().GetDiretorioBalanco());
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgExpContagemBalanco::btnOkClick);
}

void TfrmDlgExpContagemBalanco::Exibir() {
    TFormPtr<TfrmDlgExpContagemBalanco> form(TForm::Create<TfrmDlgExpContagemBalanco>());
    form->ShowModal();
}

void TfrmDlgExpContagemBalanco::btnOkClick() {
    Executar(QStringLiteral("Exportar itens para contagem de balanço"), [this] {
        ExportarContagemBalanco(ArquivoDestino(), [this](TExportadorBalanco&, const QString& Texto, bool& Cancelar,
                                                         int Total, int Posicao) {
            Progresso(Texto, Cancelar, Total, Posicao);
        });
    });
}

void TfrmDlgExpContagemBalanco::FormClose(TCloseAction& Action) {
    TfrmDlgExportacaoDispositivo::FormClose(Action);
    // A folder that no longer exists is not kept.
    if (QFileInfo(edtPasta->text()).isDir()) GetLocalConfig().SetDiretorioBalanco(edtPasta->text());
}

TfrmDlgExportarItensMGV::TfrmDlgExportarItensMGV(QWidget* Owner) : TfrmDlgExportacaoDispositivo(Owner) {
    setObjectName(QStringLiteral("frmDlgExportarItensMGV"));
    SetCaption(QStringLiteral("Exportar Itens Pesáveis (MGV - Balança Toledo)"));
    edtCodDepto = new QLineEdit(QStringLiteral("01"), Corpo());
    edtCodDepto->setObjectName(QStringLiteral("edtCodDepto"));
    edtCodDepto->setValidator(new QIntValidator(0, 99, edtCodDepto));
    edtCodDepto->setMaxLength(2);
    MontarCorpo(edtCodDepto);
    edtNomeArquivo->setText(QStringLiteral("TxItens.txt"));
    edtPasta->setText(GetLocalConfig().GetDiretorioBalancaPrix5());
    btnOk->SetCaption(QStringLiteral("Exportar"));
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgExportarItensMGV::btnOkClick);
}

void TfrmDlgExportarItensMGV::Exibir() {
    TFormPtr<TfrmDlgExportarItensMGV> form(TForm::Create<TfrmDlgExportarItensMGV>());
    form->ShowModal();
}

void TfrmDlgExportarItensMGV::btnOkClick() {
    const QString tipo = GetLocalConfig().GetCodBarrasBalancaPeso() ? QStringLiteral("0") : QStringLiteral("1");
    Executar(QStringLiteral("Exportar itens pesáveis (MGV-Balança Toledo)"), [this, tipo] {
        ExportarItensBalanca(ArquivoDestino(), edtCodDepto->text(), tipo,
                             [this](TExportadorPrix5_Toledo&, const QString& Texto, bool& Cancelar, int Total,
                                    int Posicao) { Progresso(Texto, Cancelar, Total, Posicao); });
    });
}

void TfrmDlgExportarItensMGV::FormClose(TCloseAction& Action) {
    TfrmDlgExportacaoDispositivo::FormClose(Action);
    if (QFileInfo(edtPasta->text()).isDir()) GetLocalConfig().SetDiretorioBalancaPrix5(edtPasta->text());
}

// ---- Import -----------------------------------------------------------------------------

TfrmDlgImpContagemBalanco::TfrmDlgImpContagemBalanco(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgImpContagemBalanco"));
    SetCaption(QStringLiteral("Importar Contagem de Balanço"));
    SetClientSize(520, 290);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(16, 10, 16, 0);
    corpo->addWidget(new QLabel(QStringLiteral("Localização do arquivo de importação:"), Corpo()));
    corpo->addLayout(LinhaPasta(Corpo(), edtPasta, spdFindPasta));
    auto* aviso = new QLabel(QStringLiteral("Atenção: O nome do arquivo de importação deve ser Importa.txt"), Corpo());
    aviso->setObjectName(QStringLiteral("lblAviso"));
    corpo->addWidget(aviso);
    auto* linhaSetor = new QHBoxLayout;
    auto* lblSetor = new QLabel(QStringLiteral("Estoque:"), Corpo());
    dlcbSetor = new QComboBox(Corpo());
    dlcbSetor->setObjectName(QStringLiteral("dlcbSetor"));
    lblSetor->setBuddy(dlcbSetor);
    linhaSetor->addWidget(lblSetor);
    linhaSetor->addWidget(dlcbSetor, 1);
    corpo->addLayout(linhaSetor);
    Gauge1 = NovoGauge(Corpo());
    corpo->addWidget(Gauge1);
    corpo->addStretch(1);
    StatusBar1 = NovaBarra(Corpo());
    corpo->addWidget(StatusBar1);

    // Sectors of the company; with packing slips only the other goods' ones.
    const int inicial = Config && Config->GetPermiteEmissaoRomaneio() ? 1001 : 1;
    Connection->Ler([&](IConnectionSession& Sessao) {
        TIBSQL q;
        q.SetDatabase(&Sessao.GetDatabase());
        q.SetTransaction(&Sessao.GetTransaction());
        q.SQL().SetText(QStringLiteral("select id, nome from setores_emp where id >= :id_inicial and acodempresa = "
                                       ":acodempresa order by id"));
        q.ParamByName(QStringLiteral("id_inicial")).SetAsInteger(inicial);
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        for (q.ExecQuery(); !q.Eof(); q.Next())
            dlcbSetor->addItem(q.FieldByName(QStringLiteral("nome")).AsString(),
                               q.FieldByName(QStringLiteral("id")).AsInteger());
    });
    if (dlcbSetor->count() > 0) dlcbSetor->setCurrentIndex(0);
    edtPasta->setText(ComDelimitador(GetLocalConfig().GetDiretorioBalanco()));

    btnOk->SetModalResult(mrNone);
    btnOk->SetDefault(true);
    btnAjuda->setEnabled(false);
    Ligar(spdFindPasta, &QToolButton::clicked, this, &TfrmDlgImpContagemBalanco::spdFindPastaClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgImpContagemBalanco::btnOkClick);
}

void TfrmDlgImpContagemBalanco::Exibir() {
    TFormPtr<TfrmDlgImpContagemBalanco> form(TForm::Create<TfrmDlgImpContagemBalanco>());
    form->ShowModal();
}

void TfrmDlgImpContagemBalanco::spdFindPastaClick() {
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), edtPasta->text());
    if (!pasta.isEmpty()) edtPasta->setText(ComDelimitador(QDir::toNativeSeparators(pasta)));
}

void TfrmDlgImpContagemBalanco::btnOkClick() {
    if (dlcbSetor->currentIndex() < 0)
        throw uAppCore::EValidationError(QStringLiteral("Informe o estoque (setor) da contagem e tente novamente"));
    TImportacaoContagem importacao;
    importacao.ContinuarSemProduto = [](const QString& Ident) {
        return Confirmar(QStringLiteral("Item não encontrado: (") + Ident + QStringLiteral("). Deseja continuar?"),
                         QStringLiteral("Produto não encontrado"));
    };
    importacao.OnProgresso = [this](const QString& Texto) {
        StatusBar1->showMessage(Texto);
        QCoreApplication::processEvents();
    };
    importacao.Importar(edtPasta->text(), dlcbSetor->currentData().toInt());
    MostrarInformacao(QStringLiteral("Operação realizada com sucesso."));
    SetModalResult(mrOk);
}

void TfrmDlgImpContagemBalanco::FormClose(TCloseAction& Action) {
    TfrmDlgOkCancelHelpApp::FormClose(Action);
    if (QFileInfo(edtPasta->text()).isDir()) GetLocalConfig().SetDiretorioBalanco(edtPasta->text());
}
