// The hub's handlers that carry out an operation themselves: the stock count,
// NF-e contingency and service status, the stock tables, and the packaging and
// viewing of report files.
#include "dmMainFormController.h"
#include <fmDlgGetMesAno.h>
#include "fmDlgSelecTpCont.h"
#include "uPacoteRelatorios.h"

#include <Forms.h>
#include <MessageHook.h>
#include <QRPreview.h>
#include <Servicos.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmProdutos.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uGerenciadorNFe.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <IBSQL.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>

#include <memory>

namespace dmMainFormControllerOperacoes_impl {

// The status box closed whatever happens.
struct TStatus {
    explicit TStatus(const QString& Mensagem) : Dialogo(MostrarStatus(Mensagem)) {}
    ~TStatus() { Fechar(); }
    void Fechar() {
        FecharStatus(Dialogo);
        Dialogo = nullptr;
    }
    TfrmDlgStatus* Dialogo;
};

// Stock-count work. The shared transaction only reads, so the count is
// closed or cancelled in a session of its own, committed or rolled back here.
void OperarBalanco(const std::function<void(TProdutos&)>& Operacao) {
    TStatus status(QStringLiteral("Processando..."));
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    try {
        TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
        Operacao(produtos);
        status.Fechar();
        sessao->Commit();
    } catch (...) {
        status.Fechar();
        sessao->Rollback();
        throw;
    }
}

// Asks the month and generates its fixed titles; false when cancelled. A
// month with nothing to generate is said so, never reported as generated.
bool GerarFixos(const TMainFormController::TGerarFixos& Gerar, const QString& Titulo, const QString& Aviso,
                const QString& Nome) {
    TFormPtr<TfrmDlgGetMesAno> dialogo(TForm::Create<TfrmDlgGetMesAno>());
    dialogo->SetCaption(Titulo);
    if (dialogo->ShowModal() != mrOk) return false;
    int gerados = 0;
    {
        TCursorGuard ampulheta;
        TStatus status(Aviso);
        gerados = Gerar(dialogo->Mes(), dialogo->Ano(), dialogo->DataInicial());
    }
    if (gerados > 0) return true;
    MostrarInformacao(QString::fromUtf8("Não há %1 a gerar em %2/%3: os do mês já foram gerados, vencem antes da data "
                                        "inicial ou não há nenhum ativo.")
                          .arg(Nome)
                          .arg(dialogo->Mes(), 2, 10, QChar(u'0'))
                          .arg(dialogo->Ano()));
    return false;
}

// The goods of the current company in a stock count, as closing it takes them.
bool HaProdutosEmBalanco() {
    TIBSQL sql;
    sql.SetDatabase(&Connection->GetDatabase());
    sql.SetTransaction(&Connection->GetTransaction());
    sql.SQL().SetText(QStringLiteral("select first 1 1 from produtos p where (p.acodempresa = :acodempresa) and "
                                     "(p.lbalanco = 'T') and (p.tipoproduto not in ('2', '3'))"));
    sql.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    sql.ExecQuery();
    return !sql.Eof();
}

// OpenDialog1: report files, several at once.
QStringList EscolherRelatorios() {
    return TServicos::Arquivos().AbrirArquivos(QStringLiteral("Abrir"), QString(),
                                               QString::fromUtf8("Relatórios (*.qrp)"));
}

// The notes issued since 2010 still waiting for SEFAZ's authorisation.
int NotasAguardandoAutorizacao() {
    TIBSQL sql;
    sql.SetDatabase(&Connection->GetDatabase());
    sql.SetTransaction(&Connection->GetTransaction());
    sql.SQL().SetText(QStringLiteral("select count(*) from notas where astatus = :status and dvenda >= :dt_ini"));
    sql.ParamByName(QStringLiteral("status")).SetAsString(QStringLiteral("A"));
    sql.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(EncodeDate(2010, 1, 1));
    sql.ExecQuery();
    return sql.Fields().Count() ? sql.Fields()[0].AsInteger() : 0;
}

}  // namespace dmMainFormControllerOperacoes_impl

using namespace dmMainFormControllerOperacoes_impl;

void TMainFormController::MostrarMensagem(const QString& Texto) {
    const TApplication* app = TApplication::Instancia();
    MessageBox(Texto, app ? app->Title() : QCoreApplication::applicationName(), MB_OK);
}

void TMainFormController::RegistrarOperacoes() {
    using TManipulador = void (TMainFormController::*)(TAction&);
    const std::pair<const char*, TManipulador> Operacoes[] = {
        {"actEncerrarBalanco", &TMainFormController::actEncerrarBalancoExecute},
        {"actCancelarBalanco", &TMainFormController::actCancelarBalancoExecute},
        {"actGerarRecebimentosFixos", &TMainFormController::actGerarRecebimentosFixosExecute},
        {"actGerarPagamentosFixos", &TMainFormController::actGerarPagamentosFixosExecute},
        {"actEntrarEmContingencia", &TMainFormController::actEntrarEmContingenciaExecute},
        {"actSairDaContingencia", &TMainFormController::actSairDaContingenciaExecute},
        {"actAbrirConStatusWebService", &TMainFormController::actAbrirConStatusWebServiceExecute},
        {"actSincronizarTabelasEstoque", &TMainFormController::actSincronizarTabelasEstoqueExecute},
        {"actPrepararEnvio", &TMainFormController::actPrepararEnvioExecute},
        {"actVisualizarRelRecebido", &TMainFormController::actVisualizarRelRecebidoExecute},
        {"actEnviarArquivoMovimentacao", &TMainFormController::actEnviarArquivoMovimentacaoExecute},
    };
    for (const auto& [Nome, Manipulador] : Operacoes)
        RegistrarAbertura(QString::fromUtf8(Nome), [this, m = Manipulador](TAction& Acao) { (this->*m)(Acao); });
    EscolherTipoContingencia = [](int& Tipo, QString& Justificativa) {
        return TfrmDlgSelecTpCont::Escolher(Tipo, Justificativa);
    };
}

void TMainFormController::actEncerrarBalancoExecute(TAction&) {
    // Nothing to close is said before asking to confirm the closing.
    if (!HaProdutosEmBalanco())
        throw EOperacaoInvalida(QStringLiteral("Operação não pode ser realizada: Não há produtos em balanço"));
    if (!Confirmar(QString::fromUtf8("ATENÇÃO! Esta opção inicializará o estoque dos produtos em balanço com as "
                                     "quantidades lançadas.\r\nConfirma o encerramento do balanço?"),
                   QString::fromUtf8("Encerrar Balanço")))
        return;
    OperarBalanco([](TProdutos& Produtos) { Produtos.EncerrarBalanco(); });
    MostrarMensagem(QString::fromUtf8("Operação concluída com sucesso"));
}

void TMainFormController::actCancelarBalancoExecute(TAction&) {
    if (!Confirmar(QString::fromUtf8("Confirma o cancelamento do balanço?"), QString::fromUtf8("Cancelar Balanço")))
        return;
    OperarBalanco([](TProdutos& Produtos) { Produtos.CancelarBalanco(); });
}

void TMainFormController::actGerarRecebimentosFixosExecute(TAction&) {
    if (!GerarRecebimentosFixos) return;
    if (GerarFixos(GerarRecebimentosFixos, QStringLiteral("Gerar Recebimentos Fixos"),
                   QStringLiteral("Aguarde enquanto o sistema gera os recebimentos fixos..."),
                   QStringLiteral("recebimentos fixos")))
        MostrarInformacao(QStringLiteral("Os Recebimentos Fixos foram gerados com sucesso"));
}

void TMainFormController::actGerarPagamentosFixosExecute(TAction&) {
    if (!GerarPagamentosFixos) return;
    GerarFixos(GerarPagamentosFixos, QStringLiteral("Gerar pagamentos fixos"), QStringLiteral("Aguarde enquanto o sistema gera os pagamentos fixos..."),
               QStringLiteral("pagamentos fixos"));
}

void TMainFormController::actEntrarEmContingenciaExecute(TAction&) {
    Config->RecarregarParametros();
    if (Config->GetModoEmissaoNFe() != 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Já está no modo de contingência"));
    QString relatorio;
    if (GerenciadorNFe()->VerificarStatusServico(relatorio))
        MessageBox(QString::fromUtf8("ATENCÃO! Você está tentando entrar no modo de contingência, mas os WebServices "
                                     "da SEFAZ não estão inacessíveis"),
                   QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    if (MessageBox(QString::fromUtf8("Confirma a entrada no modo de contingência?"), QString::fromUtf8("Contingência"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    int tipo = -1;
    QString justificativa;
    if (!EscolherTipoContingencia || !EscolherTipoContingencia(tipo, justificativa)) return;
    static constexpr Byte Modos[] = {4, 5, 6};
    if (tipo < 0 || tipo > 2)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Erro: O modo de emissão selecionado não é suportado e/ou é inválido"));
    Config->EntrarContingencia(Modos[tipo], justificativa);
}

void TMainFormController::actSairDaContingenciaExecute(TAction&) {
    Config->RecarregarParametros();
    if (Config->GetModoEmissaoNFe() == 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Não está no modo de contingência"));
    if (MessageBox(QString::fromUtf8("Confirma a saída do modo de contingência?"), QString::fromUtf8("Contingência"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    Config->SairContingencia();
    const int pendentes = NotasAguardandoAutorizacao();
    if (pendentes <= 0) {
        MostrarMensagem(QString::fromUtf8("Operação efetuada com sucesso"));
        return;
    }
    MessageBox(QString::fromUtf8("Operação efetuada com sucesso, mas existem %1 notas não enviadas para a SEFAZ.\r\n"
                                 "A legislação diz que elas devem ser enviadas assim que os problemas técnicos sejam "
                                 "sanados.\r\nUtilize a tela de consulta de notas emitidas para efetuar o envio destas "
                                 "notas")
                   .arg(pendentes),
               QStringLiteral("Aviso importante"), MB_OK | MB_ICONWARNING);
}

void TMainFormController::actAbrirConStatusWebServiceExecute(TAction&) {
    QString relatorio;
    GerenciadorNFe()->VerificarStatusServico(relatorio);
    MessageBox(relatorio, QStringLiteral("Status do WebService da Sefaz"), MB_OK | MB_ICONINFORMATION);
}

void TMainFormController::actSincronizarTabelasEstoqueExecute(TAction&) {
    {
        TCursorGuard ampulheta;
        TStatus status(QStringLiteral("Por favor, aguarde enquanto sincronizamos as tabelas de estoque..."));
        TBaseProdutos::SincronizarTabelasEstoque();
    }
    MessageBox(QString::fromUtf8("Sincronização das tabelas executada com sucesso"),
               QString::fromUtf8("Manutenção do banco de dados"), MB_OK | MB_ICONINFORMATION);
}

void TMainFormController::actPrepararEnvioExecute(TAction&) {
    const QStringList arquivos = EscolherRelatorios();
    if (arquivos.isEmpty()) return;
    const QString pasta = PastaPacoteRelatorios.isEmpty() ? PastaAplicacao() : PastaPacoteRelatorios;
    GravarPacoteRelatorios(IncluirBarraFinal(pasta) + QStringLiteral("reports.cab"), arquivos);
}

void TMainFormController::actVisualizarRelRecebidoExecute(TAction&) {
    const QStringList arquivos = EscolherRelatorios();
    if (arquivos.isEmpty() || !QFile::exists(arquivos.first())) return;
    auto impressora = std::make_unique<TQRPrinter>();
    impressora->Load(arquivos.first());
    // The preview takes the printer over and runs its own loop until closed.
    TQRSimplePreviewInterface::ShowModal(impressora.release());
}

void TMainFormController::actEnviarArquivoMovimentacaoExecute(TAction&) {
    // Sending was never built: the question is all the user gets.
    Confirmar(QString::fromUtf8("Deseja enviar o arquivo para a Internet? (Você precisa estar conectado)"),
              QString::fromUtf8("Envio de arquivo"));
}
