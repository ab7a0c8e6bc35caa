// The hub's two periodic jobs: the outdated-price warning (a desktop alert
// with the count of active products in stock whose sale price is too old) and
// the backup of the open receivables to a spreadsheet in a station folder.
#include "dmMainFormController.h"

#include <DB.h>
#include <DBGrids.h>
#include <Guard.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <mxDCDBGridExport.h>
#include <uAppCorePermissoes.h>
#include <uQD_Proc.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace uAvisoPrecos_impl {

constexpr int PrimeiroAviso = 10000;    // ms after the main window is shown
constexpr int AvisosSeguintes = 1800000;  // 30 minutes
constexpr int TempoVisivel = 20000;      // ms an alert stays up

const QString SqlContagemCliente4 = QStringLiteral(
    "select count(*) from produtos p where p.dult_atlz_preco < :data \r\nand linativo = 'F' and nestoqatual > 0");

// Each product's limit is its supplier's own, or else the company's.
const QString SqlContagemFornecedores = QStringLiteral(
    "with f as (\r\n"
    "  select acodfornecedor, cast(current_timestamp - iif(dias_atualizacao_precos > 0, dias_atualizacao_precos, "
    "t.dias_limite_venda_prod_desat) as date) data_limite\r\n"
    "  from fornecedor f\r\n"
    "   inner join tabparam t on (f.acodempresa = t.acodempresa)\r\n"
    ")\r\n"
    "select count(id)\r\n"
    "from produtos p\r\n"
    " inner join f on (p.icodforn = f.acodfornecedor)\r\n"
    "where\r\n"
    " p.linativo = 'F' and\r\n"
    " p.nestoqatual > 0 and\r\n"
    " p.dult_atlz_preco < data_limite");

const QString SqlContasReceber = QStringLiteral(
    "select cr.documento, cr.desdobramento,\r\n"
    "  case cr.tipo_doc\r\n"
    "    when 'C' then 'Cheque' when 'D' then 'Duplicata' when 'B' then 'Boleto'\r\n"
    "    when 'T' then 'Cart\xE3o' when 'P' then 'Dep\xF3sito' when 'E' then 'Carteira'\r\n"
    "    when 'V' then 'Conv\xEAnio' when 'L' then 'Vale' when 'O' then 'Outros' when 'F' then 'Fatura'\r\n"
    "    when '0' then 'DARF' when '1' then 'DAE' when '2' then 'DAS' when '3' then 'DAM'\r\n"
    "    when 'H' then 'Contra-Cheque' when 'N' then 'Carn\xEA' else 'Outros' end tipo_documento,\r\n"
    "  cr.cliente_id cod_cliente, c.anome nome_cliente, cr.data_emissao, cr.data_vencto,\r\n"
    "  case cr.status when 'A' then 'Aberto' end status,\r\n"
    "  cr.valor_nominal, cr.observacao, ct.adescricao categoria,\r\n"
    "  n.documento num_venda, n.dvenda data_venda, n.valor_contabil valor_venda,\r\n"
    "  cr.aobs_adicional obs_adicional\r\n"
    "from contasreceber cr\r\n"
    "  inner join cliente c on (cr.cliente_id = c.acodcliente)\r\n"
    "  left join categoria ct on (cr.categoria_id = ct.acodcategoria)\r\n"
    "  left join notas n on (cr.venda_id = n.id)\r\n"
    "where cr.status = 'A'\r\n"
    "order by c.anome, cr.data_vencto");

// A small window at the bottom right of the screen, above the alerts still
// open; a click on the message runs AoClicar and closes it.
class TAlertaDesktop : public QFrame {
public:
    TAlertaDesktop(const QString& Cabecalho, const QString& Mensagem, std::function<void()> AoClicar)
        : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          FAoClicar(std::move(AoClicar)) {
        setObjectName(QStringLiteral("Alerta"));
        setAttribute(Qt::WA_DeleteOnClose);
        setFrameShape(QFrame::Box);
        auto* cabecalho = new QLabel(Cabecalho, this);
        cabecalho->setObjectName(QStringLiteral("lblCabecalho"));
        QFont fonte(QStringLiteral("Segoe UI"));
        fonte.setPixelSize(12);
        fonte.setBold(true);
        cabecalho->setFont(fonte);
        auto* mensagem = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(Mensagem.toHtmlEscaped()), this);
        mensagem->setObjectName(QStringLiteral("lblMensagem"));
        fonte.setBold(false);
        mensagem->setFont(fonte);
        Ligar(mensagem, &QLabel::linkActivated, this, [this] {
            if (FAoClicar) FAoClicar();
            close();
        });
        auto* caixa = new QVBoxLayout(this);
        caixa->addWidget(cabecalho);
        caixa->addWidget(mensagem);
        adjustSize();
        Empilhar();
        // An alert nobody clicked goes away by itself, as desktop alerts do.
        QTimer::singleShot(TempoVisivel, this, &QWidget::close);
    }

private:
    void Empilhar() {
        const QScreen* tela = QApplication::primaryScreen();
        if (!tela) return;
        int abertos = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->objectName() == QLatin1String("Alerta") && w->isVisible()) ++abertos;
        const QRect area = tela->availableGeometry();
        move(area.right() - width() - 8, area.bottom() - (height() + 8) * (abertos + 1));
    }
    std::function<void()> FAoClicar;
};

}  // namespace uAvisoPrecos_impl

using namespace uAvisoPrecos_impl;

void TMainFormController::RegistrarAvisos() {
    tmrProdutosDesatualizados.setInterval(PrimeiroAviso);
    Ligar(&tmrProdutosDesatualizados, &QTimer::timeout, this, [this] { tmrProdutosDesatualizadosTimer(); });
    Ligar(&tmrExportar_CR, &QTimer::timeout, this, [this] { tmrExportar_CRTimer(); });
    RegistrarAbertura(QStringLiteral("actPopupProdutosComPrecosDesatualizados"),
                      [this](TAction& Acao) { actPopupProdutosComPrecosDesatualizadosExecute(Acao); });
    MostrarAlerta = [](const QString& Cabecalho, const QString& Mensagem, std::function<void()> AoClicar) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        (new TAlertaDesktop(Cabecalho, Mensagem, std::move(AoClicar)))->show();
    };
    // Read once: a change of the setting counts from the next start.
    if (!ArquivoConfig.isEmpty()) {
        const int minutos = GetLocalConfig().GetIntervaloBackupCR();
        if (minutos > 0) {
            tmrExportar_CR.setInterval(minutos * 60000);
            tmrExportar_CR.start();
        }
    }
}

void TMainFormController::tmrProdutosDesatualizadosTimer() {
    TAction* acao = Acao(QStringLiteral("actPopupProdutosComPrecosDesatualizados"));
    actPopupProdutosComPrecosDesatualizadosExecute(*acao);
    tmrProdutosDesatualizados.setInterval(AvisosSeguintes);
}

void TMainFormController::actPopupProdutosComPrecosDesatualizadosExecute(TAction&) {
    if (!FPermissoes || !FPermissoes->PodeAcessar(QStringLiteral("AVISOPRECODESAT")) || !Config) return;
    if (Config->GetCodCliente() == 4) {
        const int dias = Config->GetDiasToleranPrecoProdDesat();
        if (dias <= 0) return;
        IConsultaPtr consulta = Connection->GetSessao()->NovaConsulta();
        consulta->GetSQL().SetText(SqlContagemCliente4);
        consulta->Params().ParamByName(QStringLiteral("data")).SetAsDate(Date() - dias);
        consulta->Open();
        MostrarAvisoPrecos(consulta->Fields()[0].AsInteger());
        return;
    }
    if (Config->GetDiasLimiteVendaProdDesat() <= 0 || !Config->GetProibirVendaProdDesat()) return;
    TQueryExecutor::Executar(SqlContagemFornecedores, this,
                             [this](IResultSetPtr Resultado, const Exception* Erro) {
                                 AvisarPrecosDesatualizados(std::move(Resultado), Erro);
                             });
}

void TMainFormController::AvisarPrecosDesatualizados(IResultSetPtr Resultado, const Exception* Erro) {
    if (Erro) {
        if (MostrarAlerta)
            MostrarAlerta(QStringLiteral("Erro"), QStringLiteral("Erro consultando lista de produtos desatualizados"),
                          {});
        return;
    }
    if (Resultado && Resultado->HasRow()) MostrarAvisoPrecos(Resultado->FieldValueByIndex(0).toInt());
}

void TMainFormController::MostrarAvisoPrecos(int Contagem) {
    if (Contagem <= 0 || !MostrarAlerta) return;
    MostrarAlerta(QString::fromUtf8("Atenção! Preço de venda desatualizado"),
                  QStringLiteral("Existe(m) %1 produto(s) desatualizado(s)").arg(Contagem),
                  [this] { AbrirConsultaPrecosDesatualizados(); });
}

void TMainFormController::AbrirConsultaPrecosDesatualizados() {
    if (!AbrirConsultaProdutos) return;
    TFiltroPrecosDesatualizados filtro;
    if (Config->GetCodCliente() == 4) {
        filtro.PorData = true;
        filtro.DataLimite = Date() - Config->GetDiasToleranPrecoProdDesat();
    }
    AbrirConsultaProdutos(filtro);
}

void TMainFormController::tmrExportar_CRTimer() {
    const QString pasta = GetLocalConfig().GetDiretorioBackupCR();
    // A missing folder is silent: the next tick tries again.
    if (pasta.isEmpty() || !QDir(pasta).exists()) return;
    ExportarContasReceber(pasta, QStringLiteral("BCK_CR_") +
                                     FormatDateTime(QStringLiteral("ddmmyyyy_hhnnss"), Now()));
}

QString TMainFormController::ExportarContasReceber(const QString& Pasta, const QString& NomeArquivo) {
    TIBQuery qryExportar_CR;
    qryExportar_CR.SetDatabase(&Connection->GetDatabase());
    qryExportar_CR.SetTransaction(&Connection->GetTransaction());
    qryExportar_CR.SQL().SetText(SqlContasReceber);
    qryExportar_CR.Open();
    TDataSource fonte;
    fonte.SetDataSet(&qryExportar_CR);
    TDBGrid grade;
    grade.SetDataSource(&fonte);
    TmxDCDBGridExport mxdsExportar_CR;
    mxdsExportar_CR.SetDBGrid(&grade);
    mxdsExportar_CR.ExportType = xtExcel;
    mxdsExportar_CR.Options = xoFooterLine | xoHeaderLine | xoShowExportDate | xoShowHeader | xoShowProgress |
                              xoUseAlignments;
    mxdsExportar_CR.Messages.Processando = QStringLiteral("Gerando Backup - Contas a Receber...");
    mxdsExportar_CR.DateFormat = QStringLiteral("dd/MM/yyyy");
    mxdsExportar_CR.TimeFormat = QStringLiteral("hh:mm");
    mxdsExportar_CR.DateTimeFormat = QStringLiteral("hh:mm dd/MM/yyyy");
    mxdsExportar_CR.XlsColumnWidth = 20;
    mxdsExportar_CR.FileName = QDir(Pasta).filePath(NomeArquivo + QStringLiteral(".xlsx"));
    mxdsExportar_CR.Export();
    return mxdsExportar_CR.FileName;
}
