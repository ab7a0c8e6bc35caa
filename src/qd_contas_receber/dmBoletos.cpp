#include "dmBoletos.h"

#include "uTituloBancario.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <KitBancoHSBC.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>
#include <KitMail.h>
#include <MessageHook.h>
#include <KitBoletoFCClass.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConsulta.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uTypes.h>
#include <ztFunc.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dmBoletos_impl {

QString SomenteDigitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

// Delphi's FormatMaskText for the two tax-number masks: the digits in place.
QString Mascarar(const QString& Digitos, const QString& Mascara) {
    QString r;
    int i = 0;
    for (QChar m : Mascara) {
        if (m == u'9') {
            if (i >= Digitos.size()) break;
            r += Digitos[i++];
        } else {
            r += m;
        }
    }
    return r;
}

}  // namespace dmBoletos_impl

using namespace dmBoletos_impl;

namespace dmBoletos_impl {

TBoletosKit::TTelas& Telas() {
    static TBoletosKit::TTelas t;
    return t;
}

// Base plus Extensao in Pasta, or, when the last run left that name, the
// first "Base (n)" free: an earlier slip is never written over.
QString ArquivoLivre(const QString& Pasta, const QString& Base, const QString& Extensao) {
    const QString inicio = IncludeTrailingPathDelimiter(Pasta) + Base;
    QString nome = inicio + Extensao;
    for (int n = 2; QFileInfo::exists(nome); ++n) nome = inicio + QStringLiteral(" (%1)").arg(n) + Extensao;
    return nome;
}

}  // namespace dmBoletos_impl

void TBoletosKit::DefinirTelas(TTelas T) { Telas() = std::move(T); }

TKitBoletoFCClass& TBoletosKit::Layout() {
    if (!FLayout) throw EQDPrintError(QString::fromUtf8("Os boletos só são impressos pelas telas do sistema"));
    return *FLayout;
}

TBoletosKit::TBoletosKit(TDBContext Ctx)
    : FCtx(Ctx), FKitBoleto(std::make_unique<TKitBoleto>()), FLayout(Telas().CriarLayout ? Telas().CriarLayout() : nullptr),
      FMail(std::make_unique<TKitMailSMTP>()), FAgentes(std::make_unique<TAgentesCobranca>(nullptr, Ctx)) {
    RegistrarLayoutsBoleto();
    FKitBoleto->SetKitBoletoFC(FLayout.get());
    FKitBoleto->NumeroArquivo = 0;
    FKitBoleto->Cedente().SetTipoInscricao(pJuridica);
    FKitBoleto->Cedente().IdentDistribuicao = tbBancoDistribui;
    FKitBoleto->Cedente().PIX.TipoChavePIX = tchNenhuma;
    FMail->IsHTML = false;
    PastaLogos = GetLocalConfig().GetPastaLogosBancos();
}

TBoletosKit::~TBoletosKit() {
    FKitBoleto->SetKitBoletoFC(nullptr);
    FKitBoleto->SetMAIL(nullptr);
}

QString TBoletosKit::CPFouCNPJ(const QString& Documento) {
    const QString d = SomenteDigitos(Documento);
    if (d.size() == 11) return Mascarar(d, QStringLiteral("999.999.999-99"));
    if (d.size() == 14) return Mascarar(d, QStringLiteral("99.999.999/9999-99"));
    return QString();
}

void TBoletosKit::PreencherCedente(TKitCedente& c, TAgentesCobranca& Agente) {
    if (EmpresaAtual) {
        c.Nome = EmpresaAtual->GetRazaoSocial();
        c.SetCNPJCPF(EmpresaAtual->GetCGC());
        c.Logradouro = EmpresaAtual->GetEndereco();
        c.NumeroRes = EmpresaAtual->GetNumero() > 0 ? QString::number(EmpresaAtual->GetNumero()) : QString();
        c.Bairro = EmpresaAtual->GetBairro();
        c.Cidade = EmpresaAtual->GetCidade();
        c.UF = EmpresaAtual->GetUF();
        c.CEP = EmpresaAtual->GetCEP();
        c.Telefone = EmpresaAtual->GetFone();
    }
    TDataSet& a = Agente.GetDataSet();
    const auto coluna = [&a](const char* Nome) { return a.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };
    c.SetAgencia(Agente.GetAgencia());
    c.AgenciaDigito = Agente.GetDigAgencia();
    c.SetConta(Agente.GetConta());
    c.ContaDigito = Agente.GetDigConta();
    c.Convenio = Agente.GetConvenio();
    c.Modalidade = coluna("MODALIDADE");
    c.CodigoTransmissao = coluna("CODIGO_TRANSMISSAO");
    c.TipoCarteira = a.FieldByName(QStringLiteral("TIPO_CARTEIRA")).AsInteger() == 1 ? tctRegistrada : tctSimples;
    c.CodigoCedente = CodigoCedente(Agente.GetCodBanco(), Agente.GetCarteira(), Agente.GetConta() + Agente.GetDigConta(),
                                    Agente.GetConvenio().trimmed(), Agente.GetNome());
}

QString TBoletosKit::CodigoCedente(const QString& CodBanco, const QString& Carteira, const QString& ContaComDigito,
                                   const QString& Convenio, const QString& NomeAgente) {
    // Sicoob's client code, Bic's three-digit code and HSBC's CNR code are
    // numbers the bank gives apart from the account: the agent keeps them as
    // its agreement. Every other bank names the assignor by account and digit.
    const QString banco = CodBanco.trimmed();
    const char* codigo = nullptr;
    if (banco == QLatin1String("756"))
        codigo = "o código do cliente do SICOOB";
    else if (banco == QLatin1String("320"))
        codigo = "o código do cedente de 3 algarismos do Bic";
    else if (banco == QLatin1String("399") && TKitBancoHSBC::Carteira(Carteira) == TKitBancoHSBC::chCNR)
        codigo = "o código do cedente da carteira CNR do HSBC";
    if (!codigo) return ContaComDigito;
    if (Convenio.isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe o convênio do agente de cobrança %1: ele é %2.").arg(NomeAgente.trimmed(), QString::fromUtf8(codigo)));
    return Convenio;
}

int TBoletosKit::TipoCobrancaDoBanco(const QString& CodBanco) {
    const struct {
        const char* Codigo;
        TKitTipoCobranca Tipo;
    } bancos[] = {{"001", cobBancoDoBrasil}, {"004", cobBancoDoNordeste}, {"021", cobBanestes},
                  {"033", cobSantander},     {"353", cobSantander},       {"008", cobSantander},
                  {"041", cobBanrisul},      {"070", cobBRB},             {"085", cobBancoCECRED},
                  {"104", cobCaixaEconomica}, {"237", cobBradesco},       {"341", cobItau},
                  {"389", cobBancoMercantil}, {"748", cobSicred},         {"756", cobBancoob},
                  {"399", cobHSBC},          {"320", cobBicBanco},        {"422", cobBancoSafra}};
    const QString codigo = CodBanco.trimmed();
    for (const auto& b : bancos)
        if (codigo == QLatin1String(b.Codigo)) return b.Tipo;
    throw uTypes::EValidationError(QString::fromUtf8("O sistema não da suporte para o banco informado: %1").arg(codigo));
}

void TBoletosKit::AdicionarBoleto(int Id) {
    TContasReceber cr(nullptr, FCtx);
    if (!cr.FindByKey(Id)) throw uTypes::ERecNotFoundError(QString::fromUtf8("Boleto não encontrado."));
    TDataSet& d = cr.GetDataSet();
    const auto texto = [&d](const char* Campo) { return d.FieldByName(QLatin1String(Campo)).AsString(); };
    if (texto("TIPO_DOC") != QLatin1String("B")) return;

    const QVariant agente = d.FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).Value();
    // The assignor and the bank are the component's, one for every slip of the batch: a title of
    // another agent would be drawn with the first agent's bank and account.
    if (FKitBoleto->ListadeBoletos().Count() > 0 && VarToStr(agente) != VarToStr(FAgente))
        throw uAppCore::EValidationError(
            QString::fromUtf8("O título %1 é de outro agente de cobrança; imprima-o em separado.").arg(texto("DOCUMENTO")));
    if (!FAgentes->FindByKey(agente))
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Agente de cobrança não cadastrado ou não foi informado corretamente nas configurações do sistema"));
    FAgente = agente;
    FCodBanco = FAgentes->GetCodBanco();
    const int tipo = TipoCobrancaDoBanco(FCodBanco);
    if (FLayout) {
        FLayout->LayOut = lPadrao;
        FLayout->Filtro = fiNenhum;
    }
    FKitBoleto->Banco().SetTipoCobranca(TKitTipoCobranca(tipo));
    FKitBoleto->Banco().SetCasasDecimaisMoraJuros(2);

    PreencherCedente(FKitBoleto->Cedente(), *FAgentes);

    TKitTitulo& t = FKitBoleto->CriarTituloNaLista();
    try {
        TTituloBancario::Preencher(t, d, *FAgentes, FCtx);
    } catch (...) {
        // A refused title leaves no half-filled slip in the batch.
        FKitBoleto->ListadeBoletos().Delete(FKitBoleto->ListadeBoletos().Count() - 1);
        throw;
    }
    FUltimo = &t;
}

bool TBoletosKit::ImprimirBoletos(int Modo) {
    // The printer: the station's boleto printer, installed; files and e-mail need none.
    QString instalada;
    TKitBoletoFCClass& layout = Layout();
    if (Modo == meImprimir) {
        const QString impressora = GetLocalConfig().ImpressoraBloquetos().GetNomeImpPadrao();
        if (!impressora.trimmed().isEmpty() && Telas().Impressoras)
            for (const QString& i : Telas().Impressoras())
                if (i.compare(impressora, Qt::CaseInsensitive) == 0) instalada = i;
        if (instalada.isEmpty())
            throw EQDPrintError(
                QString::fromUtf8("Atenção! A impressora p/ impressão de boletos não está definida ou é inválida"));
    }

    const QString pasta = PastaLogos.trimmed();
    const QString base = IncludeTrailingPathDelimiter(pasta) + FCodBanco;
    const bool temLogo = !FCodBanco.isEmpty() && (QFileInfo::exists(base + QStringLiteral(".bmp")) ||
                                                  QFileInfo::exists(base + QStringLiteral(".png")));
    if (!temLogo && !FCodBanco.isEmpty() &&
        Perguntar(OnPergunta,
                  QString::fromUtf8("Atenção! O logotipo (%1) correspondente ao banco (%2) não foi localizado, deseja "
                                    "continuar mesmo assim?")
                      .arg(base + QStringLiteral(".bmp"), FCodBanco),
                  QStringLiteral("Imprimir boleto"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    layout.SetDirLogo(temLogo ? pasta : PastaDoPrograma());
    layout.PrinterName = instalada;
    layout.SoftwareHouse = QStringLiteral("Quindora Sistemas");
    layout.MostrarPreview = GetLocalConfig().ImpressoraBloquetos().GetPreVisualizar();
    try {
        Saida(Modo);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        Perguntar(OnPergunta, QString::fromUtf8("Erro ao imprimir os boletos: %1").arg(e.Message()),
                  QStringLiteral("Imprimir Boleto"), MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void TBoletosKit::Saida(int Modo) {
    QString pasta = PastaArquivos.trimmed();
    if (pasta.isEmpty()) pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (Modo != meImprimir && !QDir().mkpath(pasta))
        throw EInOutError(QString::fromUtf8("Não foi possível criar a pasta dos boletos: %1").arg(pasta));
    switch (Modo) {
        case meImprimir:
            FKitBoleto->Imprimir();
            break;
        case mePDF: {
            if (FKitBoleto->ListadeBoletos().Count() == 0)
                throw EKitBoleto(QStringLiteral("Lista de Boletos está vazia"));
            TKitTitulo& t = FKitBoleto->ListadeBoletos().Items(0);
            const QString linha = FKitBoleto->Banco().MontarLinhaDigitavel(FKitBoleto->Banco().MontarCodigoBarras(t), t);
            Layout().SetNomeArquivo(ArquivoLivre(pasta, QStringLiteral("boleto-") + linha, QStringLiteral(".pdf")));
            FArquivoGerado = FKitBoleto->GerarPDF();
            break;
        }
        case meHTML:
            Layout().SetNomeArquivo(ArquivoLivre(pasta, QStringLiteral("boleto"), QStringLiteral(".html")));
            FKitBoleto->GerarHTML();
            FArquivoGerado = Layout().NomeArquivo();
            break;
        case meEmail:
            Layout().SetNomeArquivo(ArquivoLivre(pasta, QStringLiteral("boleto"), QStringLiteral(".pdf")));
            EnviarEmail();
            break;
        default:
            throw uAppCore::EValidationError(QStringLiteral("Erro: O tipo de emissão não foi selecionado corretamente"));
    }
}

void TBoletosKit::EnviarEmail() {
    TListadeBoletos& lista = FKitBoleto->ListadeBoletos();
    if (lista.Count() == 0) throw EKitBoleto(QStringLiteral("Lista de Boletos está vazia"));
    // One payer, one message: several slips would each need their own.
    if (lista.Count() > 1)
        throw uAppCore::EValidationError(QString::fromUtf8("O envio por e-mail é de um boleto por vez."));
    TKitTitulo& t = lista.Items(0);
    if (t.Sacado.Email.trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("O pagador %1 não tem um e-mail válido no cadastro; o boleto não foi enviado.")
                .arg(t.Sacado.NomeSacado));
    TKitMail* mail = FMailExterno;
    if (!mail) {
        if (!Config) throw uAppCore::EValidationError(QString::fromUtf8("A conta de e-mail dos boletos não está configurada."));
        TEmailAccount& conta = Config->GetContaEmailBoleto();
        if (conta.GetServidorSMTP().trimmed().isEmpty() || conta.GetEmail().trimmed().isEmpty())
            throw uAppCore::EValidationError(
                QString::fromUtf8("A conta de e-mail dos boletos não está configurada (servidor e remetente)."));
        FMail->SMTP = conta.DadosSMTP(FKitBoleto->Cedente().Nome);
        mail = FMail.get();
    }
    FKitBoleto->SetMAIL(mail);
    const QString valor = FormatCurr(QStringLiteral("#,##0.00"), t.ValorDocumento());
    const QStringList corpo = {
        QStringLiteral("Prezado(a) %1,").arg(t.Sacado.NomeSacado),
        QString(),
        QStringLiteral("Segue em anexo o boleto do documento %1, com vencimento em %2, no valor de R$ %3.")
            .arg(t.NumeroDocumento, FormatDateTime(QStringLiteral("dd/mm/yyyy"), t.Vencimento()), valor),
        QString(),
        QStringLiteral("Atenciosamente,"),
        FKitBoleto->Cedente().Nome,
    };
    FKitBoleto->EnviarEmail(t.Sacado.Email, QStringLiteral("Boleto"), &corpo, true);
    FArquivoGerado = Layout().NomeArquivo();
}
