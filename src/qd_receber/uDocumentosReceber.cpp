#include "uDocumentosReceber.h"

#include "fmDlgParamDuplicatas.h"
#include "uDuplicataPreImpressa.h"
#include "uFormulariosReceber.h"
#include "uImpressorCarne.h"

#include <Classes.h>
#include <Cp1252.h>
#include <CustomEdit.h>
#include <Dinheiro.h>
#include <Forms.h>
#include <Math.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uImpressoraRaw.h>
#include <uTypes.h>
#include <ztDialogs.h>
#include <ztFunc.h>

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPen>

namespace uDocumentosReceber_impl {

const QString NaoDisponivel = QStringLiteral("Esta impressão estará disponível em uma próxima versão");

const char* const Dias[] = {"UM",          "DOIS",          "TRÊS",         "QUATRO",       "CINCO",
                            "SEIS",        "SETE",          "OITO",         "NOVE",         "DEZ",
                            "ONZE",        "DOZE",          "TREZE",        "QUATORZE",     "QUINZE",
                            "DEZESSEIS",   "DEZESSETE",     "DEZOITO",      "DEZENOVE",     "VINTE",
                            "VINTE E UM",  "VINTE E DOIS",  "VINTE E TRÊS", "VINTE E QUATRO", "VINTE E CINCO",
                            "VINTE E SEIS", "VINTE E SETE", "VINTE E OITO", "VINTE E NOVE", "TRINTA",
                            "TRINTA E UM"};
const char* const Meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                             "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

}  // namespace uDocumentosReceber_impl

using namespace uDocumentosReceber_impl;
using namespace uFormulariosReceber;

void ImprimirNaPosicao(int Linha, int Coluna, const QString& Texto) {
    const QString texto = RemoverAcentos(Texto);
    if (!JatoDeTinta()) {
        PassthruTextOut(Linha, Coluna, texto, false);
        return;
    }
    QPainter* canvas = Printer().Canvas();
    if (!canvas) throw EPrinter(QStringLiteral("Printer is not currently printing"));
    PassthruCanvasTextOut(Linha, PassthruColToX(Coluna, canvas->fontMetrics().horizontalAdvance(QLatin1Char('A'))),
                          texto);
}

QString DataPorExtenso(TDateTime Data) {
    Word ano, mes, dia;
    DecodeDate(Data, ano, mes, dia);
    QString anoExtenso = ValorExtenso(MoedasPadrao(), ano);
    anoExtenso.chop(5);  // "REAIS", its blank kept
    return QString::fromUtf8(Dias[dia - 1]) + QString::fromUtf8(" DIAS DO MÊS DE ") + QString::fromUtf8(Meses[mes - 1]) +
           QStringLiteral(" DO ANO DE ") + anoExtenso;
}

void ImprimirCarnes(const QList<int>& Ids) {
    const QString impressora = GetLocalConfig().ImpressoraCarne().GetNomeImpPadrao();
    if (impressora.isEmpty() || !Printer().Printers().contains(impressora))
        throw EQDPrintError(
            QStringLiteral("Atenção! A impressora para impressão dos carnês não está definida ou é inválida"));
    try {
        const QString empresa = EmpresaAtual ? EmpresaAtual->GetRazaoSocial() : QString();
        QJsonArray carnes;
        ParaCadaTitulo(Ids, [&](IConsulta& t) {
            carnes.append(MontarCarne(empresa, t.FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger(),
                                      Texto(t, "ANOME"),
                                      t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime(),
                                      t.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime(), Texto(t, "DOCUMENTO"),
                                      Texto(t, "DESDOBRAMENTO"), Valor(t, "VALOR_NOMINAL")));
        });
        if (carnes.isEmpty())
            throw Exception(QStringLiteral(
                "Não há nenhum registro na lista de documentos para realizar a impressão de carnês"));
        const std::unique_ptr<TCustomImpressorCR> impressor = TImpressorCarneFactory::CriarImpressor(
            Config ? Config->GetModeloCarne() : 0, QJsonObject{{QStringLiteral("carnes"), carnes}});
        impressor->Imprimir(GetLocalConfig().ImpressoraCarne().GetPreVisualizar(), false, QString());
        MostrarInformacao(QStringLiteral("Carnê(s) impresso(s) com sucesso"));
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw uTypes::EValidationError(QStringLiteral("Ocorreu um erro ao tentar imprimir os carnês.\r\n") +
                                       e.Message());
    }
}

void ImprimirCarnesPreImpressos(const QList<int>& Ids) {
    if (Ids.isEmpty())
        throw uTypes::EValidationError(
            QStringLiteral("Não há nenhum registro selecionado no momento para a impressão de carnês"));
    const QString impressora = ImpressoraBoletos(
        QStringLiteral("Atenção! A impressora p/ impressão dos boletos não está definida ou é inválida"));
    if (!ConfirmarImpressora(impressora, QStringLiteral("Imprimir Carnês"))) return;
    IConsultaPtr b = LerPosicoes(QStringLiteral("901"),
                                 QStringLiteral("O banco padrão para impressão de carnês (901) não está cadastrado"));
    const QString taxas = FormatarNumero(2, JurosMora() / 30) + QLatin1Char(' ') + FormatarNumero(2, PercMulta());
    NoDocumento(impressora, [&] {
        PassthruWrite(Bytes({0x1B, 0x40, 0x1B, 0x30, 0x1B, 0x43, 0x18, 0x1B, 0x4F, 0x1B, 0x78, 0x00}));
        SetPassthruRow(0);
        ParaCadaTitulo(Ids, [&](IConsulta& t) {
            // The stub (column C) and the coupon (C + 32), the pair struck twice.
            const auto campo = [&](const char* Linha, const char* Coluna, const QString& Texto) {
                const int l = Posicao(*b, Linha), c = Posicao(*b, Coluna);
                for (int vez = 0; vez < 2; ++vez) {
                    ImprimirNaPosicao(l, c, Texto);
                    ImprimirNaPosicao(l, c + 32, Texto);
                }
            };
            campo("SLINSACADO", "SCOLSACADO", Texto(t, "ANOME").left(30));
            campo("SLINDOCBLOQ", "SCOLDOCBLOQ",
                  Texto(t, "DOCUMENTO").left(18) + QLatin1Char('/') + Texto(t, "DESDOBRAMENTO"));
            campo("SLINVENCBLOQ", "SCOLVENCBLOQ", Data(t, "DATA_VENCTO"));
            campo("SLINOBSERVACOES", "SCOLOBSERVACOES", taxas);
            campo("SLINVALORBLOQ", "SCOLVALORBLOQ", PadL(Moeda(Valor(t, "VALOR_NOMINAL")), 14));
        });
        PassthruWrite(Bytes({0x0C}));
    });
    MostrarInformacao(QStringLiteral("Carnê(s) impresso(s) com sucesso"));
}

void ImprimirPromissorias(const QList<int>& Ids, bool EnderecoPrincipal) {
    // An empty selection would print an empty document and report success.
    if (Ids.isEmpty())
        throw uTypes::EValidationError(
            QStringLiteral("Não há nenhum registro selecionado no momento para a impressão de promissórias"));
    const QString impressora = ImpressoraBoletos(
        QStringLiteral("Atenção! A impressora p/ impressão de boletos não está definida ou é inválida"));
    if (!ConfirmarImpressora(impressora, QStringLiteral("Imprimir Promissória"))) return;
    // Without the form's row every field would print at line 0, column 0.
    IConsultaPtr b = LerPosicoes(QStringLiteral("888"),
                                 QStringLiteral("Não há parâmetros configurados para impressão das promissórias.\r"
                                                "Banco Padrão (888) inexistente."));
    const double juros = JurosMora(), multa = PercMulta();
    const QString razao = EmpresaAtual ? EmpresaAtual->GetRazaoSocial() : QString();
    const QString cnpj = EmpresaAtual ? MascaraCNPJ(EmpresaAtual->GetCGC()) : QString();
    const QString local = EmpresaAtual ? EmpresaAtual->GetCidade() + QLatin1Char('-') + EmpresaAtual->GetUF() : QString();
    const bool jato = JatoDeTinta();
    NoDocumento(impressora, [&] {
        SetPassthruRow(0);
        if (jato) {
            if (QPainter* canvas = Printer().Canvas()) {
                QFont fonte(QStringLiteral("Device Font 17cpi"));
                fonte.setPointSize(10);
                canvas->setFont(fonte);
                QPen caneta = canvas->pen();
                caneta.setWidth(5);
                canvas->setPen(caneta);
            }
        } else {
            PassthruWrite(Bytes({0x1B, 0x40, 0x1B, 0x78, 0x00, 0x1B, 0x32, 0x1B, 0x43, 0x18, 0x1B, 0x4F}));
        }
        ParaCadaTitulo(Ids, [&](IConsulta& t) {
            const auto em = [&](const char* Linha, const char* Coluna, const QString& Texto) {
                ImprimirNaPosicao(Posicao(*b, Linha), Posicao(*b, Coluna), Texto);
            };
            PassthruWrite(Bytes({0x1B, 0x50, 0x12}));
            PassthruWrite(jato ? QByteArray("\x1B(s10H") : Bytes({0x1B, 0x50, 0x12}));
            PassthruWrite(Bytes({0x1B, 0x47}));
            em("SLINDOCBLOQ", "SCOLDOCBLOQ", Texto(t, "DOCUMENTO"));
            em("SLINVENCBLOQ", "SCOLVENCBLOQ", Data(t, "DATA_VENCTO"));
            const Currency nominal = Valor(t, "VALOR_NOMINAL");
            em("SLINVALORBLOQ", "SCOLVALORBLOQ", FormatCurr(QStringLiteral("##,###,##0.00"), nominal));
            PassthruWrite(Bytes({0x1B, 0x48}));

            const QString data = DataPorExtenso(t.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime());
            em("LIN_DATA_EXTENSO_1_PROM", "COL_DATA_EXTENSO_1_PROM", data.left(55));
            em("LIN_DATA_EXTENSO_2_PROM", "COL_DATA_EXTENSO_2_PROM", data.mid(55, 13));
            em("LIN_NOME_EMPRESA_PROM", "COL_NOME_EMPRESA_PROM", razao);
            em("LIN_EMPRESA_CNPJ_PROM", "COL_EMPRESA_CNPJ_PROM", cnpj);

            const QStringList extenso = Extenso(nominal, 40);
            const int l = Posicao(*b, "LIN_VALOREXTENSO_1_PROM"), c = Posicao(*b, "COL_VALOREXTENSO_1_PROM");
            ImprimirNaPosicao(l, c, LinhaExtenso(extenso, 0, 40));
            ImprimirNaPosicao(l + 2, c - 17, LinhaExtenso(extenso, 1, 40));

            PassthruWrite(jato ? QByteArray("\x1B(s15H") : Bytes({0x1B, 0x50, 0x0F}));
            em("LIN_LOCALPGTO_PROM", "COL_LOCALPGTO_PROM", local);
            if (std::abs(juros) > 0.0001)
                em("LIN_JUROS_PROM", "COL_JUROS_PROM",
                   QStringLiteral("Juros P/ Dia: R$ ") +
                       FormatCurr(QStringLiteral("###,##0.00"),
                                  AplicarPercentual(nominal, juros / 30, TRegraDinheiro::MeioAcima)));
            em("LIN_NOMECLIENTE_PROM", "COL_NOMECLIENTE_PROM",
               Texto(t, "ACODCLIENTE") + QLatin1Char('-') + Texto(t, "ANOME").left(47));
            const QString documento = Texto(t, "ATIPO") == QLatin1String("J")
                                          ? QStringLiteral("CNPJ : ") + MascaraCNPJ(Texto(t, "ACGC"))
                                          : QStringLiteral("CPF  : ") + MascaraCPF(Texto(t, "ACPF"));
            if (std::abs(multa) > 0.0001)
                em("LIN_MULTA_PROM", "COL_MULTA_PROM",
                   QStringLiteral("Multa: ") + FormatFloat(QStringLiteral("##0.00"), multa) + QLatin1Char('%'));
            em("LIN_CPF_CNPJ_PROM", "COL_CPF_CNPJ_PROM", documento);
            const QString sufixo = EnderecoPrincipal ? QString() : QStringLiteral("2");
            const auto endereco = [&](const char* Campo) {
                return t.FieldByName(QString::fromLatin1(Campo) + sufixo).AsString();
            };
            em("LIN_ENDERECO_1_PROM", "COL_ENDERECO_1_PROM",
               (endereco("AENDERECO") + QLatin1Char(' ') + endereco("ABAIRRO") + QLatin1Char(' ') +
                endereco("ACIDADE").left(5) + QLatin1Char(' ') + endereco("AUF"))
                   .left(47));
            const QString obs = Texto(t, "OBSERVACAO");
            em("LIN_OBSERV_1_PROM", "COL_OBSERV_1_PROM", obs.left(38));
            em("LIN_OBSERV_2_PROM", "COL_OBSERV_2_PROM", obs.mid(38, 49));
            em("LIN_OBSERV_3_PROM", "COL_OBSERV_3_PROM", obs.mid(92, 49));
        });
    });
    MostrarInformacao(QStringLiteral("Promissorias impressas com sucesso"));
}

void ImprimirDuplicatasSegundaVia(const QList<int>& Ids) {
    const QString impressora = ImpressoraBoletos(
        QStringLiteral("Atenção! A impressora p/ impressão de boletos não está definida ou é inválida!"));
    if (!ConfirmarImpressora(impressora, QStringLiteral("Imprimir Duplicatas"))) return;
    IConsultaPtr b = LerPosicoes(QStringLiteral("889"),
                                 QStringLiteral("Não há parâmetros configurados para impressão das duplicatas.\r"
                                                "Banco Padrão (889) inexistente."));
    if (Ids.isEmpty())
        throw Exception(QStringLiteral("Não há nenhum registro selecionado no momento para a impressão de duplicatas"));
    QString desconto, ate, condicoes;
    if (Ids.size() == 1) {
        TFormPtr<TfrmDlgParamDuplicatas> dlg(TForm::Create<TfrmDlgParamDuplicatas>());
        if (dlg->ShowModal() != mrOk) return;
        desconto = dlg->edtDesconto->Text();
        condicoes = dlg->edtCond_Especial->Text();
        if (dlg->chkImprimirData->isChecked()) ate = dlg->edtAte->Text();
    }
    NoDocumento(impressora, [&] {
        PassthruWrite(Bytes({0x1B, 0x40, 0x1B, 0x32, 0x1B, 0x43, 0x24, 0x1B, 0x4F, 0x1B, 0x78, 0x00}));
        SetPassthruRow(0);
        const auto em = [&](const char* Linha, const char* Coluna, const QString& Texto, int Desvio = 0) {
            ImprimirNaPosicao(Posicao(*b, Linha), Posicao(*b, Coluna) + Desvio, Texto);
        };
        ParaCadaTitulo(Ids, [&](IConsulta& t) {
            PassthruWrite(Bytes({0x1B, 0x50, 0x12}));
            em("SLINDATADOCBLOQ", "SCOLDATADOCBLOQ", Data(t, "DATA_EMISSAO"));
            const auto [valorNota, numeroNota] = NotaDoTitulo(t, QStringLiteral("*******"));
            em("SLINVALORBLOQ", "SCOLVALORBLOQ", valorNota, -26);
            em("SLINDOCBLOQ", "SCOLDOCBLOQ", numeroNota, -22);
            const Currency nominal = Valor(t, "VALOR_NOMINAL");
            em("SLINVALORBLOQ", "SCOLVALORBLOQ", Moeda(nominal));
            em("SLINDOCBLOQ", "SCOLDOCBLOQ", Texto(t, "DOCUMENTO") + QLatin1Char('/') + Texto(t, "DESDOBRAMENTO"));
            em("SLINVENCBLOQ", "SCOLVENCBLOQ", Data(t, "DATA_VENCTO", QStringLiteral("dd/mm/yy")));
            em("SLINDESCONTO_DE", "SCOLDESCONTO_DE", desconto);
            em("SLINDESCONTO_ATE", "SCOLDESCONTO_ATE", ate);
            em("SLINCOND_ESPECIAIS", "SCOLCOND_ESPECIAIS", condicoes);
            const int l = Posicao(*b, "SLINSACADO"), c = Posicao(*b, "SCOLSACADO");
            ImprimirNaPosicao(l, c, (Texto(t, "ACODCLIENTE") + QStringLiteral(" - ") + Texto(t, "ANOME")).left(57));
            ImprimirNaPosicao(l + 1, c, Texto(t, "AENDERECO"));
            ImprimirNaPosicao(l + 1, c + 49, Texto(t, "ACEP"));
            ImprimirNaPosicao(l + 2, c, Texto(t, "ACIDADE"));
            ImprimirNaPosicao(l + 2, c + 49, Texto(t, "AUF"));
            ImprimirNaPosicao(l + 3, c, Texto(t, "ACIDADE"));
            ImprimirNaPosicao(l + 3, c + 49, Texto(t, "ACEP2"));
            ImprimirNaPosicao(l + 4, c,
                              Texto(t, "ATIPO") == QLatin1String("F") ? MascaraCPF(Texto(t, "ACPF"))
                                                                      : MascaraCNPJ(Texto(t, "ACGC")));
            ImprimirNaPosicao(l + 4, c + 35, Texto(t, "ACGF"));
            const QStringList extenso = Extenso(nominal, 57);
            for (int k = 0; k < 3; ++k)
                ImprimirNaPosicao(Posicao(*b, "SLINEXTENSOCHEQ") + k, Posicao(*b, "SCOLEXTENSOCHEQ"),
                                  LinhaExtenso(extenso, k, 57));
        });
        PassthruWrite(Bytes({0x0C}));
    });
    MostrarInformacao(QStringLiteral("As duplicatas foram impressas com sucesso"));
}

void ImprimirDuplicatasPreImpressas(const TPesquisaTitulos& Pesquisa, bool EnderecoPrincipal) {
    const QString impressora = GetLocalConfig().ImpressoraBloquetos().GetNomeImpPadrao();
    if (!ConfirmarImpressora(impressora, QStringLiteral("Imprimir Duplicatas"))) return;
    TDuplicataPreImpressa::Criar(Config ? Config->GetCodCliente() : 0)->Imprimir(Pesquisa, EnderecoPrincipal);
}

void EmitirFatura(const QList<int>& Ids) {
    Q_UNUSED(Ids);
    throw Exception(NaoDisponivel);
}

void EmitirDuplicatas(const QList<int>& Ids, bool OutroTitulo) {
    Q_UNUSED(Ids);
    Q_UNUSED(OutroTitulo);
    throw Exception(NaoDisponivel);
}

void EmitirCircularCobranca(const QList<int>& Ids) {
    if (Ids.isEmpty())
        throw ENoDataError(
            QStringLiteral("Não há nenhum registro selecionado no momento para a impressão da circular de cobrança"));
    throw Exception(NaoDisponivel);
}

void EmitirRecibo(const QList<int>& Marcados, int IdAtual) {
    Q_UNUSED(IdAtual);
    if (Marcados.isEmpty())
        throw ENoDataError(QStringLiteral("Não há nenhum registro selecionado no momento para a impressão do recibo"));
    throw Exception(NaoDisponivel);
}
