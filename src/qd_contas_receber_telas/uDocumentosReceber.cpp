#include "uDocumentosReceber.h"

#include "fmDlgParamDuplicatas.h"
#include "repDuplicataElaborada2.h"
#include "repFaturaElaborada.h"
#include "repFaturaVantreck.h"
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
#include <fmDlgEmissaoRecibos.h>
#include <Servicos.h>
#include <uUtilidadesImpressao.h>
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

#include <algorithm>
#include <cmath>

namespace uDocumentosReceber_impl {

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
        // From the line's start (carriage return, then blanks): the pass-through
        // counts a line's column by the texts placed, not the blanks between
        // them, so a text placed after another would land to the right of its
        // column.
        SetPassthruCol(Coluna + 1);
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
            em("SLINVENCBLOQ", "SCOLVENCBLOQ", Data(t, "DATA_VENCTO"));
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

void ImprimirDuplicatasPreImpressas(const TCriteriosTitulos& Pesquisa, bool EnderecoPrincipal) {
    const QString impressora = GetLocalConfig().ImpressoraBloquetos().GetNomeImpPadrao();
    if (!ConfirmarImpressora(impressora, QStringLiteral("Imprimir Duplicatas"))) return;
    TDuplicataPreImpressa::Criar(Config ? Config->GetCodCliente() : 0)->Imprimir(Pesquisa, EnderecoPrincipal);
}

namespace uDocumentosReceber_impl {

// The station's report printer must be installed; the report base then
// selects it.
void ChecarImpressoraRelatorios(const QString& Mensagem) {
    const QString nome = GetLocalConfig().ImpressoraRelatorios().GetNomeImpPadrao();
    for (const QString& instalada : TServicos::Impressao().Impressoras())
        if (!nome.isEmpty() && instalada.compare(nome, Qt::CaseInsensitive) == 0) return;
    throw EQDPrintError(Mensagem);
}

void Saida(TQuickRep& Relatorio) { ExibirRelatorio(Relatorio, GetLocalConfig().ImpressoraRelatorios().GetPreVisualizar()); }

QString Empresa(QString (TEmpresas::*Getter)()) { return EmpresaAtual ? (EmpresaAtual->*Getter)() : QString(); }

void Cabecalho(TqrFormularioTitulo& R) {
    const QString cnpj = Empresa(&TEmpresas::GetCGC), ie = Empresa(&TEmpresas::GetCGF);
    const QString endereco = Empresa(&TEmpresas::GetEndereco) + QStringLiteral(" - ") + Empresa(&TEmpresas::GetBairro);
    const QString cep = Empresa(&TEmpresas::GetCEP) + QStringLiteral(" - ") + Empresa(&TEmpresas::GetCidade) +
                        QStringLiteral(" - ") + Empresa(&TEmpresas::GetUF);
    R.Definir(QStringLiteral("qrlRazaoSocial"), Empresa(&TEmpresas::GetRazaoSocial));
    R.Definir(QStringLiteral("qrlCgcCnpj"), QStringLiteral("INSC. EST.: ") + ie + QStringLiteral(" CNPJ: ") + cnpj);
    for (const char* n : {"qrlEndereco", "qrlEnderecoCabecalho"}) R.Definir(QLatin1String(n), endereco);
    for (const char* n : {"qrlFoneFax", "qrlFoneFaxCabecalho"}) R.Definir(QLatin1String(n), Empresa(&TEmpresas::GetFone));
    for (const char* n : {"qrlCep", "qrlCepCabecalho"}) R.Definir(QLatin1String(n), cep);
    R.Definir(QStringLiteral("qrlCGCCabecalho"), QStringLiteral("CNPJ: ") + cnpj);
    R.Definir(QStringLiteral("qrlCGFCabecalho"), QStringLiteral("INSC. EST.: ") + ie);
}

void Sacado(TqrFormularioTitulo& R, IConsulta& T, bool ComBairro) {
    R.Definir(QStringLiteral("qrlNomeSacado"), Texto(T, "ANOME"));
    R.Definir(QStringLiteral("qrlEnderecoSacado"),
              ComBairro ? Texto(T, "AENDERECO") + QStringLiteral(" - ") + Texto(T, "ABAIRRO") : Texto(T, "AENDERECO"));
    R.Definir(QStringLiteral("qrlMunicipioSacado"), Texto(T, "ACIDADE"));
    R.Definir(QStringLiteral("qrlUFSacado"), Texto(T, "AUF"));
    R.Definir(QStringLiteral("qrlCEPSacado"), Texto(T, "ACEP"));
    R.Definir(QStringLiteral("qrlPracaPagamentoSacado"), Texto(T, "ACIDADE"));
    R.Definir(QStringLiteral("qrlFoneSacado"), Texto(T, "AFONE"));
    const bool pessoa = Texto(T, "ATIPO") == QLatin1String("F");
    R.Definir(QStringLiteral("qrlCGCSacado"), pessoa ? MascaraCPF(Texto(T, "ACPF")) : MascaraCNPJ(Texto(T, "ACGC")));
    R.Definir(QStringLiteral("qrlCGFSacado"), pessoa ? Texto(T, "ARG") : Texto(T, "ACGF"));
}

// The acknowledgement of the debt to the company (its trade name, or its
// legal name without one), which also signs.
void Reconhecimento(TqrFormularioTitulo& R, const QString& Inicio) {
    const QString fantasia = Empresa(&TEmpresas::GetFantasia);
    const QString nome = fantasia.trimmed().isEmpty() ? Empresa(&TEmpresas::GetRazaoSocial) : fantasia;
    R.Definir(QStringLiteral("qrlMensagem"),
              QStringLiteral("Reconheço(emos) a exatidão ") + Inicio +
                  QStringLiteral(" de VENDA MERCANTIL, com pagamento parcelado na importância acima que "
                                 "pagarei(emos) à ") +
                  nome + QStringLiteral(", ou a sua ordem na praça e vencimentos acima indicado."));
    R.Definir(QStringLiteral("qrlAssEmpresa"), nome);
}

void DataDesmembrada(TqrFormularioTitulo& R, TDateTime Data) {
    Word ano, mes, dia;
    DecodeDate(Data, ano, mes, dia);
    R.Definir(QStringLiteral("qrlDia"), QString::number(dia));
    R.Definir(QStringLiteral("qrlMes"), QString::number(mes));
    R.Definir(QStringLiteral("qrlAno"), QString::number(ano));
}

void NumeroEValorDaFatura(TqrFormularioTitulo& R, IConsulta& T) {
    const auto [valor, numero] = NotaDoTitulo(T, QString());
    R.Definir(QStringLiteral("qrlValorFatura"), valor);
    R.Definir(QStringLiteral("qrlNumeroFatura"), numero);
}

QString Extenso(Currency V) { return ValorExtenso(MoedasPadrao(), V.ToDouble()); }

}  // namespace uDocumentosReceber_impl

void EmitirFatura(const QList<int>& Ids) {
    ChecarImpressoraRelatorios(
        QStringLiteral("Atenção! A impressora p/ impressão de relatórios não está definida ou é inválida"));
    auto rel = std::make_unique<TqrFaturaElaborada>();
    bool algum = false;
    ParaCadaTitulo(Ids, [&](IConsulta& t) {
        algum = true;
        Cabecalho(*rel);
        Sacado(*rel, t, false);
        Reconhecimento(*rel, QStringLiteral("desta duplicata"));
        DataDesmembrada(*rel, t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
        NumeroEValorDaFatura(*rel, t);
        QStringList numeros, valores, vencimentos;
        Currency valorNota;
        const QVariant venda = t.FieldByName(QStringLiteral("VENDA_ID")).Value();
        if (!venda.isNull()) {
            IConsultaPtr p = Consulta(QStringLiteral("select documento, data_vencto, valor_nominal from contasreceber "
                                                     "where venda_id = :venda and acodempresa = :acodempresa"),
                                      {{QStringLiteral("venda"), venda},
                                       {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
            for (p->First(); !p->Eof(); p->Next()) {
                numeros << Texto(*p, "DOCUMENTO");
                valores << Moeda(Valor(*p, "VALOR_NOMINAL"));
                vencimentos << Data(*p, "DATA_VENCTO");
            }
            IConsultaPtr n = Consulta(QStringLiteral("select valor_contabil from notas where id = :id"),
                                      {{QStringLiteral("id"), venda}});
            if (!n->IsEmpty()) valorNota = Valor(*n, "VALOR_CONTABIL");
        }
        rel->DefinirLinhas(QStringLiteral("qrmDuplicNumero"), numeros);
        rel->DefinirLinhas(QStringLiteral("qrmDuplicValor"), valores);
        rel->DefinirLinhas(QStringLiteral("qrmDuplicVencimento"), vencimentos);
        rel->Definir(QStringLiteral("qrmValorExtenso"), Extenso(valorNota));
    });
    if (!algum) {
        MostrarAviso(QStringLiteral("Não há nenhum registro selecionado no momento para a impressão da Fatura!"));
        return;
    }
    Saida(*rel);
}

void EmitirDuplicatas(const QList<int>& Ids, bool OutroTitulo) {
    ChecarImpressoraRelatorios(
        QStringLiteral("Atenção! A impressora p/ impressão de relatórios não está definida ou é inválida"));
    if (Ids.isEmpty())
        throw ENoDataError(QStringLiteral("Não há nenhum registro selecionado no momento para a impressão da duplicata"));
    const QString obs = Config ? Config->GetObsDefaultDuplicata() : QString();
    ParaCadaTitulo(Ids, [&](IConsulta& t) {
        auto rel = std::make_unique<TqrDuplicataElaborada2>();
        Cabecalho(*rel);
        Sacado(*rel, t, true);
        rel->DefinirLinhas(QStringLiteral("qrmDuplicNumero"), {Texto(t, "DOCUMENTO")});
        rel->DefinirLinhas(QStringLiteral("qrmDuplicValor"), {Moeda(Valor(t, "VALOR_NOMINAL"))});
        rel->DefinirLinhas(QStringLiteral("qrmDuplicVencimento"), {Data(t, "DATA_VENCTO")});
        Reconhecimento(*rel, OutroTitulo ? QStringLiteral("deste título") : QStringLiteral("desta duplicata"));
        rel->Definir(QStringLiteral("qrlObservacao"),
                     !OutroTitulo && !obs.trimmed().isEmpty() ? QStringLiteral("Obs.: ") + obs : QString());
        DataDesmembrada(*rel, t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
        NumeroEValorDaFatura(*rel, t);
        rel->Definir(QStringLiteral("qrmValorExtenso"), Extenso(Valor(t, "VALOR_NOMINAL")));
        if (OutroTitulo) {
            const QString forma = Texto(t, "FORMPGTO").trimmed();
            for (const char* n : {"qrlTituloFatura", "qrlTituloDuplicatas"})
                rel->Definir(QLatin1String(n), forma.isEmpty() ? QStringLiteral("OUTRO") : forma);
        }
        Saida(*rel);
    });
}

void EmitirCircularCobranca(const QList<int>& Ids) {
    if (Ids.isEmpty())
        throw ENoDataError(
            QStringLiteral("Não há nenhum registro selecionado no momento para a impressão da circular de cobrança"));
    ChecarImpressoraRelatorios(
        QStringLiteral("Atenção! A impressora p/ impressão dos relatórios não está definida ou é inválida"));
    auto rel = std::make_unique<TqrFaturaVantreck>();
    const double r = JurosMora(), m = PercMulta();
    const TDateTime hoje = Date();
    bool algum = false;
    ParaCadaTitulo(Ids, [&](IConsulta& t) {
        algum = true;
        rel->Definir(QStringLiteral("qrlRazaoSocial"), Empresa(&TEmpresas::GetRazaoSocial));
        rel->Definir(QStringLiteral("qrlCGCCabecalho"), QStringLiteral("CNPJ: ") + Empresa(&TEmpresas::GetCGC));
        rel->Definir(QStringLiteral("qrlCGFCabecalho"), QStringLiteral("INSC. EST.: ") + Empresa(&TEmpresas::GetCGF));
        rel->Definir(QStringLiteral("qrlEnderecoCabecalho"),
                     Empresa(&TEmpresas::GetEndereco) + QStringLiteral(" - ") + Empresa(&TEmpresas::GetBairro));
        rel->Definir(QStringLiteral("qrlFoneFaxCabecalho"), Empresa(&TEmpresas::GetFone));
        rel->Definir(QStringLiteral("qrlCepCabecalho"), Empresa(&TEmpresas::GetCEP) + QStringLiteral(" - ") +
                                                            Empresa(&TEmpresas::GetCidade) + QStringLiteral(" - ") +
                                                            Empresa(&TEmpresas::GetUF));
        rel->Definir(QStringLiteral("qrlNomeCliente"), Texto(t, "ACODCLIENTE") + QLatin1Char('-') + Texto(t, "ANOME"));
        const struct {
            const char* Rotulo;
            const char* Campo;
        } cliente[] = {{"qrlEnderecoCliente", "AENDERECO"}, {"qrlMunicipioCliente", "ACIDADE"},
                       {"qrlBairro", "ABAIRRO"},            {"qrlUFCliente", "AUF"},
                       {"qrlCEPCliente", "ACEP"},           {"qrlPracaPagtoCliente", "ACIDADE"},
                       {"qrlFoneCliente", "AFONE"},         {"qrlCGCCliente", "ACGC"},
                       {"qrlCGFCliente", "ACGF"},           {"qrlReferencia", "APONTO_REFERENCIA"}};
        for (const auto& c : cliente) rel->Definir(QLatin1String(c.Rotulo), Texto(t, c.Campo));
        rel->Definir(QStringLiteral("qrmMensagem"),
                     QStringLiteral("ATENÇÃO - Informações - Fone: ") + Empresa(&TEmpresas::GetFone) +
                         QStringLiteral(",  Somente válido como recibo mediante carimbo e assinatura do cobrador."));
        rel->qryItems.Close();
        rel->qryItems.ParamByName(QStringLiteral("id")).SetValue(t.FieldByName(QStringLiteral("VENDA_ID")).Value());
        rel->qryItems.Open();
        rel->Definir(QStringLiteral("qrlNomeVendedor"),
                     rel->qryItems.IsEmpty() ? QString() : rel->qryItems.FieldByName(QStringLiteral("ANOME")).AsString());
        const Currency nominal = Valor(t, "VALOR_NOMINAL");
        rel->DefinirLinhas(QStringLiteral("qrmDuplicNumero"),
                           {Texto(t, "DOCUMENTO") + QLatin1Char('/') + Texto(t, "DESDOBRAMENTO")});
        rel->DefinirLinhas(QStringLiteral("qrmDuplicValor"), {Moeda(nominal)});
        rel->DefinirLinhas(QStringLiteral("qrmDuplicVencimento"), {Data(t, "DATA_VENCTO")});
        DataDesmembrada(*rel, hoje);
        NumeroEValorDaFatura(*rel, t);
        const int dias =
            std::max(0, int(std::trunc(hoje - t.FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime())));
        rel->Definir(QStringLiteral("qrlDiasAtrazo"), QStringLiteral("Dias Atrazo: %1").arg(dias));
        const Currency juros = AplicarPercentual(nominal, r * dias / 30, TRegraDinheiro::MeioAcima);
        const Currency multa = AplicarPercentual(nominal, m, TRegraDinheiro::MeioAcima);
        rel->Definir(QStringLiteral("qrlPercJuros"), FormatFloat(QStringLiteral("##0.00"), r / 30) + QStringLiteral("(%) Juros"));
        rel->Definir(QStringLiteral("qrlPercMulta"), FormatFloat(QStringLiteral("##0.00"), m) + QStringLiteral("(%) Multa"));
        const QString formato = QStringLiteral("###,##0.00");
        rel->Definir(QStringLiteral("qrlMulta"), dias < 1 ? QStringLiteral("0,00") : FormatCurr(formato, multa));
        rel->Definir(QStringLiteral("qrlSubTotal"),
                     FormatCurr(formato, dias < 1 ? nominal + juros : juros + multa + nominal));
        rel->Definir(QStringLiteral("qrlJuros"), FormatCurr(formato, juros));
        rel->Definir(QStringLiteral("qrlValorParcela"), FormatCurr(formato, nominal));
    });
    if (algum) Saida(*rel);
}

void EmitirRecibo(const QList<int>& Marcados, int IdAtual) {
    if (Marcados.isEmpty())
        throw ENoDataError(QStringLiteral("Não há nenhum registro selecionado no momento para a impressão do recibo"));
    IConsultaPtr t = AbrirTitulo(IdAtual);
    if (t->IsEmpty()) return;
    const Currency valor = Texto(*t, "STATUS") != QLatin1String("A") ? Valor(*t, "VALOR_PAGO") : Valor(*t, "VALOR_NOMINAL");
    const QString referente = Config && Config->GetCodCliente() == 21
                                  ? Texto(*t, "AOBS_ADICIONAL")
                                  : QStringLiteral("Pagamento do Documento de No. ") + Texto(*t, "DOCUMENTO");
    TfrmDlgEmissaoRecibos::Emitir(Empresa(&TEmpresas::GetCGC), t->FieldByName(QStringLiteral("ACODCLIENTE")).Value(),
                                  Texto(*t, "ANOME"), Date(), valor, referente, false);
}
