// The CFOP rules of the emission form: the header's CFOP checks before a
// save, the review of every line (memo "Validações"), the CFOP against the
// participant's state, the default sale CFOP and the export shipping fields.
#include "fmCustomEmiNotaFiscal.h"
#include "DBCampos.h"

#include "uMotorFiscalNota.h"

#include <MessageHook.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreValidadores.h>
#include <uQD_Classes.h>
#include <uRegrasFiscais.h>
#include <ztDBEdits.h>

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>

#include <cmath>

namespace fmCustomEmiNotaFiscalCFOP_impl {


// The company in use shares the CNPJ's first eight digits.
bool MesmaRaizCNPJ(const QString& CNPJ) {
    if (EmpresaAtual) return EmpresaAtual->MesmaRaizCNPJ(CNPJ);
    TEmpresas empresa;
    return empresa.FindByKey(CodigoEmpresaAtual()) && empresa.MesmaRaizCNPJ(CNPJ);
}

}  // namespace fmCustomEmiNotaFiscalCFOP_impl

using namespace fmCustomEmiNotaFiscalCFOP_impl;

void TfrmCustomEmiNotaFiscal::ValidarCabecalho() {
    auto campo = [this](const char* Nome) -> TField& { return cdsDados.FieldByName(QLatin1String(Nome)); };
    // The CFOP and its description painted, on the general tab.
    auto destacarCFOP = [this] {
        Destacar(edtCFOP);
        lblDescCFOP->setAutoFillBackground(true);
        QPalette paleta = lblDescCFOP->palette();
        paleta.setColor(QPalette::Window, QColor(0xFF, 0x3C, 0x3C));
        lblDescCFOP->setPalette(paleta);
    };
    const QString cfop = campo("CFOP").AsString().trimmed();
    if (cfop.isEmpty()) {
        destacarCFOP();
        throw uQD_Classes::EValidationError(QString::fromUtf8("CFOP inválido. Digite o CFOP corretamente"));
    }
    ValidarEndereco();
    const QString tipo = campo("TIPO").AsString();
    if (tipo == QStringLiteral("E") && TCFOP::EhSaida(cfop))
        throw uQD_Classes::EValidationError(QString::fromUtf8("CFOP de saída para nota de entrada não é permitido"));
    if (tipo == QStringLiteral("S") && TCFOP::EhEntrada(cfop)) {
        destacarCFOP();
        throw uQD_Classes::EValidationError(QString::fromUtf8("CFOP de entrada para nota de saída não é permitido"));
    }
    if (TCFOP::EhTransferencia(cfop) && !MesmaRaizCNPJ(campo("ACGC").AsString()))
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Notas de transferência só são permitidas para empresas com o mesmo CNPJ Base"));
    ValidarParticipante();
}

void TfrmCustomEmiNotaFiscal::RevisarItens() {
    memValidacoes->clear();
    int erros = 0, avisos = 0;
    QString primeiroErro;  // the message names it: the list sits on another page
    auto nota = [this](const char* Nome) { return cdsDados.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
    const QString modelo = nota("MODELO");
    const QString uf = nota("AUF");
    const QString ufEmpresa = FMotor->Parametros().UFEmpresa;
    const bool consumidorNaoContribuinte =
        nota("ACGF").isEmpty() || cdsDados.FieldByName(QStringLiteral("IND_FINAL")).AsString().startsWith(u'T');
    const bool interestadualConsumidor = modelo != QStringLiteral("00") && !uf.isEmpty() &&
                                         uf != QStringLiteral("EX") && uf != ufEmpresa && consumidorNaoContribuinte &&
                                         FMotor->Parametros().CRT != QStringLiteral("1");
    const bool nfe = QLatin1String(metaObject()->className()).contains(QLatin1String("nfe"), Qt::CaseInsensitive);
    const bool checarCFOP = ValidarCFOPItens();
    const QVariant tipoNota = cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value();

    // A copy of the cursor: the grid stays on its line.
    TClientDataSet linhas;
    linhas.CloneCursor(cdsItens, true);
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        auto l = [&](const char* Nome) -> TField& { return linhas.FieldByName(QLatin1String(Nome)); };
        const QString produto = l("acodproduto").AsString();
        const QString descricao = l("descr_servico").AsString();
        auto achado = [&](int& Conta, const QString& Texto) {
            ++Conta;
            const QString linha = Format(Texto, {produto, descricao});
            if (&Conta == &erros && primeiroErro.isEmpty()) primeiroErro = linha;
            AdicionarValidacao(linha);
        };
        if (interestadualConsumidor && std::fabs(l("perc_icms_inter").AsFloat()) <= 0.0001)
            achado(erros, QString::fromUtf8("Para operações interestaduais com consumidor final, não contribuinte, o "
                                            "percentual do icms (interestadual) não pode ser 0(zero). Produto: %s-%s"));
        if (checarCFOP) {
            const QString cfop = l("cfop").AsString().trimmed();
            if (cfop.isEmpty()) {
                achado(erros, QString::fromUtf8("Erro: CFOP inválido. Produto: %s-%s"));
            } else {
                if (!ValidarCFOPTipoNota(cfop, tipoNota)) {
                    ++avisos;
                    AdicionarValidacao(
                        Format(QString::fromUtf8("Erro: CFOP (%s) incompatível com o tipo de Nota. Produto: %s-%s"),
                               {cfop, produto, descricao}));
                }
                if (!TCFOP::CompativelComUF(cfop, uf, ufEmpresa))
                    achado(avisos, QString::fromUtf8("Erro: CFOP incompatível com a UF. Produto: %s-%s"));
            }
        }
        if (nfe) {
            if (CampoEmBranco(l("cod_ncm"))) achado(erros, QString::fromUtf8("Erro: Código NCM não informado. Produto: %s-%s"));
            if (CampoEmBranco(l("cst_pis")))
                achado(erros, QString::fromUtf8("Erro: Código CST do PIS não foi informado. Produto: %s-%s"));
            if (CampoEmBranco(l("cst_cofins")))
                achado(erros, QString::fromUtf8("Erro: Código CST do COFINS não foi informado. Produto: %s-%s"));
        }
        const QString barras = l("acodbarras").AsString();
        const bool checarBarras = modelo == QStringLiteral("00") ? barras.size() == 13
                                                                 : barras.size() == 8 || barras.size() == 13;
        if (checarBarras && !TValidador::ValidarEAN(barras)) {
            ++avisos;
            AdicionarValidacao(Format(QString::fromUtf8("Aviso: Código EAN (%s) inválido. Produto: %s-%s."),
                                      {barras, produto, descricao}));
        }
    }
    if (erros > 0) {
        PageControl1->setCurrentWidget(tsValidacoes);
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Erro: Existe(m) produto(s) com informação(ões) ausente(s) ou inválida(s)") +
            MensagemPrimeiroProblema(primeiroErro));
    }
    if (avisos > 0 &&
        MessageBox(QString::fromUtf8("Aviso: Existe(m) produto(s) com possíveis problemas nas informações.\r\n "
                                     "clique em (SIM) para continuar ou (NÃO) para verificá-los"),
                   QStringLiteral("Aviso"), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        PageControl1->setCurrentWidget(tsValidacoes);
        Abort();
    }
}

void TfrmCustomEmiNotaFiscal::ValidarCFOPUF(const QString& CFOP, const QString& UFDestino, const QString& UFEmitente) {
    const QChar f = CFOP.isEmpty() ? QChar() : CFOP.at(0);
    if ((UFDestino == QStringLiteral("EX") && f != u'7') || (UFDestino == UFEmitente && f != u'5') ||
        (UFDestino != UFEmitente && f == u'5'))
        throw uQD_Classes::EValidationError(QString::fromUtf8("CFOP incompatível com a UF do participante"));
}

QString TfrmCustomEmiNotaFiscal::ObterCFOPPadrao(bool ContribuinteICMS, const QVariant&, const QString& UFDestino) {
    const QString dentro = Config ? Config->GetCFOVendaDentroEstado() : QString();
    if (UFDestino == FMotor->Parametros().UFEmpresa) return dentro.isEmpty() ? QStringLiteral("5102") : dentro;
    if (!ContribuinteICMS) return QStringLiteral("6108");
    const QString fora = Config ? Config->GetCFOVendaForaEstado() : QString();
    return fora.isEmpty() ? QStringLiteral("6102") : fora;
}

void TfrmCustomEmiNotaFiscal::ValidarCFOPItemUF(const QString& CFOP) {
    if (CarregandoPedido) return;
    const QString uf = cdsDados.FieldByName(QStringLiteral("AUF")).AsString().trimmed();
    if (TCFOP::CompativelComUF(CFOP, uf, FMotor->Parametros().UFEmpresa)) return;
    if (MessageBox(Format(QString::fromUtf8("Possível incompatibilidade do CFOP (%s) com a UF do destinatário (%s). "
                                            "Deseja continuar?"),
                          {CFOP, uf}),
                   QString::fromUtf8("Emissão de Nota Fiscal"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        Abort();
}

void TfrmCustomEmiNotaFiscal::HabilitarEmbarque(bool Exterior) {
    if (!dlcbUFEmbarque || !edtLocalEmbarque) return;
    if (!Exterior && cdsDados.Active() && (cdsDados.State() == dsEdit || cdsDados.State() == dsInsert))
        cdsDados.FieldByName(QStringLiteral("UF_EMBARQUE")).Clear();
    dlcbUFEmbarque->SetReadOnly(!Exterior);
    edtLocalEmbarque->SetReadOnly(!Exterior);
    const QColor cor = Exterior ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0);
    for (QWidget* w : std::initializer_list<QWidget*>{dlcbUFEmbarque, edtLocalEmbarque}) {
        QPalette paleta = w->palette();
        paleta.setColor(QPalette::Base, cor);
        paleta.setColor(QPalette::Button, cor);
        w->setPalette(paleta);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The note type's tax-reform codes.
void TfrmCustomEmiNotaFiscal::TipoNotaListaMovida() {
    if (!FTiposNota || FTiposNota->IsEmpty()) return;
    const QVariant id = FTiposNota->GetFieldValue(QStringLiteral("ID"));
    if (id == FTipoNotaLista) return;
    FTipoNotaLista = id;
    AplicarTributacaoReformaTipoNota(FTiposNota->GetFieldValue(QStringLiteral("CST_IBS_CBS")).toString(),
                                     FTiposNota->GetFieldValue(QStringLiteral("CLASS_TRIB_IBS_CBS")).toString());
}

bool TfrmCustomEmiNotaFiscal::LevaGrupoIBSCBS() {
    const TDateTime data = cdsDados.Active() ? cdsDados.FieldByName(QStringLiteral("DVENDA")).AsDateTime() : TDateTime();
    return RegrasFiscais::LevaGrupoIBSCBS(FMotor->Parametros().CRT, YearOf(data.Value() > 0 ? data : Now()),
                                          Config && Config->GetAmbiente() == 1);
}

void TfrmCustomEmiNotaFiscal::AplicarTributacaoReformaTipoNota(const QString& CST, const QString& ClassTrib) {
    // The lines that hold the previous type's codes take the new type's,
    // also when it has none: the old ones would go out under a type that
    // never gave them. A type with codes gives them to every line.
    const QString cstAntes = FMotor->PadraoCSTIBSCBS(), classAntes = FMotor->PadraoClassTribIBSCBS();
    const bool completos = !CST.trimmed().isEmpty() && !ClassTrib.trimmed().isEmpty();
    FMotor->SetPadraoIBSCBS(CST, ClassTrib);
    // The note is stopped before it is sent, naming the item, when it
    // carries the group (ValidarItensNFe).
    if (!completos)
        MessageBox(QString::fromUtf8("Atenção! O CST e cClassTrib não foram definidos no cadastro de tipos de nota. "
                                     "Esta informação é obrigatória\r\nPor favor, acesse o cadastro de tipos de nota, "
                                     "digite o código ") +
                       VarToStr(FTipoNotaLista) +
                       QString::fromUtf8(" e preencha o CST e cClassTrib na aba Reforma Tributária"),
                   QString::fromUtf8("Validação do tipo de nota"), MB_OK | MB_ICONWARNING);
    if (!cdsItens.Active() || cdsItens.IsEmpty()) return;
    cdsItens.CheckBrowseMode();
    const TBookmark marca = cdsItens.GetBookmark();
    cdsItens.DisableControls();
    auto voltar = qScopeGuard([&] {
        if (cdsItens.BookmarkValid(marca)) cdsItens.GotoBookmark(marca);
        cdsItens.EnableControls();
    });
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        TField& cst = cdsItens.FieldByName(QStringLiteral("cst_ibs_cbs"));
        TField& classe = cdsItens.FieldByName(QStringLiteral("class_trib_ibs_cbs"));
        if (!completos && (cst.AsString() != cstAntes || classe.AsString() != classAntes)) continue;
        if (cst.AsString() == CST && classe.AsString() == ClassTrib) continue;
        cdsItens.Edit();
        cst.SetAsString(CST);
        classe.SetAsString(ClassTrib);
        cdsItens.Post();
    }
}
