#include "KitBancoSantander.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"

#include <SysUtils.h>
#include <uAppCoreString.h>

using namespace KitBoletoUtil;

namespace KitBancoSantander_impl {

// The digits of a code the assignor typed, leading zeros aside, refused when
// more than the barcode's field holds: a cut code pays into someone else's.
QString CodigoDoCedente(const QString& Valor, int Tamanho, const QString& Campo, const QString& Banco) {
    QString digitos = SomenteNumeros(Trim(Valor));
    if (digitos.isEmpty() || digitos != Trim(Valor))
        throw EKitBoleto(QStringLiteral("%1 do cedente \"%2\" inválido para o %3: informe só algarismos, até %4.")
                             .arg(Campo, Valor, Banco)
                             .arg(Tamanho));
    while (digitos.size() > Tamanho && digitos.startsWith(u'0'))
        digitos.remove(0, 1);
    if (digitos.size() > Tamanho)
        throw EKitBoleto(QStringLiteral("%1 do cedente \"%2\" tem %3 algarismos e o código de barras do %4 tem lugar "
                                        "para %5.")
                             .arg(Campo, Valor)
                             .arg(digitos.size())
                             .arg(Banco)
                             .arg(Tamanho));
    return PadLeft(digitos, Tamanho);
}

} // namespace KitBancoSantander_impl

using namespace KitBancoSantander_impl;

TKitBancoSantander::TKitBancoSantander(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 7;
    Nome = QStringLiteral("BANCO SANTANDER");
    Numero = 33;
    TamanhoMaximoNossoNum = 12;
    TamanhoCarteira = 3;
    TamanhoConta = 11;
    CodigosMoraAceitos = QStringLiteral("123456");
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    DensidadeGravacao = QStringLiteral("0");
    PesoFinalDV = 9;
}

bool TKitBancoSantander::Cnab240() const {
    return LayoutRemessa() == c240;
}

QString TKitBancoSantander::MontarDoctoNossoNumero(TKitTitulo& Titulo) {
    const QString nossoNumero = Titulo.NossoNumero();
    return Cnab240() ? nossoNumero : PadLeft(nossoNumero.right(7), 7);
}

QString TKitBancoSantander::NossoNumeroComDigito(TKitTitulo& Titulo) {
    // The digit is over the whole own number: the barcode's is never the
    // CNAB 400 record's seven-digit one.
    CalcDigito.Limpar();
    CalcDigito.MultFim = PesoFinalDV;
    CalcDigito.Documento = PadLeft(Titulo.NossoNumero(), TamanhoMaximoNossoNum);
    CalcDigito.Calcular();
    return PadLeft(Titulo.NossoNumero(), TamanhoMaximoNossoNum) + FormatarDigitoNossoNumero();
}

QString TKitBancoSantander::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString codigo = CodigoDoCedente(cedente.CodigoCedente, 7, QStringLiteral("Código"), Nome);
    const QString modalidade = CodigoDoCedente(cedente.Modalidade.isEmpty() ? Titulo.Carteira() : cedente.Modalidade, 3,
                                               QStringLiteral("Modalidade (carteira)"), Nome);
    const bool semDigito = KitBanco()->KitBoleto()->Configuracoes().WebService().VersaoDF == u"V1";
    const QString nossoNumero = semDigito ? u'0' + PadLeft(Titulo.NossoNumero(), TamanhoMaximoNossoNum)
                                          : NossoNumeroComDigito(Titulo);
    return u'9' + codigo + nossoNumero + u'0' + modalidade;
}

void TKitBancoSantander::ConferirTitulo(TKitTitulo& Titulo) {
    TKitBancoClass::ConferirTitulo(Titulo);
    const TKitCedente& cedente = Cedente();
    CodigoDoCedente(cedente.CodigoCedente, 7, QStringLiteral("Código"), Nome);
    CodigoDoCedente(cedente.Modalidade.isEmpty() ? Titulo.Carteira() : cedente.Modalidade, 3,
                    QStringLiteral("Modalidade (carteira)"), Nome);
}

QString TKitBancoSantander::EspecieDocToCodigo(const TKitTitulo& Titulo) {
    struct TEspecie {
        const char* Sigla;
        const char* Codigo240;   // nullptr: not in the CNAB 240 table
        const char* Codigo400;   // nullptr: written as typed
    };
    static constexpr TEspecie especies[] = {
        {"DM", "02", "01"},   {"DS", "04", "06"},   {"NP", "12", "02"},   {"NR", "13", nullptr},
        {"NS", nullptr, "03"}, {"RC", "17", "05"},  {"AP", "20", nullptr}, {"BCC", "31", "19"},
        {"BDP", "32", "08"},  {"BDA", "33", nullptr}, {"CH", "97", nullptr}, {"ND", "98", nullptr},
        {"LC", nullptr, "07"},
    };
    const QString especie = Trim(Titulo.EspecieDoc);
    for (const TEspecie& e : especies) {
        if (especie != QLatin1String(e.Sigla))
            continue;
        const char* codigo = Cnab240() ? e.Codigo240 : e.Codigo400;
        if (codigo)
            return QString::fromLatin1(codigo);
        break;
    }
    if (!Cnab240())
        return especie;
    static const QStringList codigos240{QStringLiteral("02"), QStringLiteral("04"), QStringLiteral("12"),
                                        QStringLiteral("13"), QStringLiteral("17"), QStringLiteral("20"),
                                        QStringLiteral("97"), QStringLiteral("98")};
    if (codigos240.contains(especie))
        return especie;
    throw EKitBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
}

QString TKitBancoSantander::TipoSacadoToCodigo(const TKitTitulo& Titulo) {
    switch (Titulo.Sacado.Pessoa) {
    case pFisica: return QStringLiteral("01");
    case pJuridica: return QStringLiteral("02");
    case pOutras: return QStringLiteral("99");
    default: return QStringLiteral("00");
    }
}

QString TKitBancoSantander::InstrucaoProtesto400(const TKitTitulo& Titulo) {
    QString instrucao1 = Trim(Titulo.Instrucao1);
    QString instrucao2 = Trim(Titulo.Instrucao2);
    if (Cnab240()) {
        QString dias = QStringLiteral("00");
        if (Titulo.DataProtesto() != TDateTime() && Titulo.DiasDeProtesto() > 0) {
            static const QStringList codigos{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                             QStringLiteral("3"), QStringLiteral("9")};
            if (!codigos.contains(instrucao1))
                instrucao1 = TipoDiasProtestoToCodigo(Titulo);
            dias = PadLeft(IntToStr(Titulo.DiasDeProtesto()), 2);
        } else {
            instrucao1 = QStringLiteral("0");
        }
        if (instrucao2.isEmpty())
            instrucao2 = QStringLiteral("2");
        else if (instrucao2 != u"1" && instrucao2 != u"2" && instrucao2 != u"3")
            throw EKitBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
        return instrucao1 + dias + instrucao2;
    }
    if (Titulo.DataProtesto() != TDateTime() && Titulo.DataProtesto() > Titulo.Vencimento())
        return PadLeft(IntToStr(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto())), 2);
    return QStringLiteral("00");
}

QString TKitBancoSantander::CaracTituloToCodigo(const TKitTitulo& Titulo) {
    switch (Titulo.CaracTitulo) {
    case tcCaucionada: return QStringLiteral("3");
    case tcDescontada: return QStringLiteral("4");
    case tcVinculada: case tcDireta: case tcSimplesRapComReg: return QStringLiteral("5");
    case tcCaucionadaRapComReg: return QStringLiteral("6");
    default: return QStringLiteral("1");
    }
}

QString TKitBancoSantander::TipoDiasProtestoToCodigo(const TKitTitulo& Titulo) {
    switch (Titulo.TipoDiasProtesto()) {
    case diCorridos: return QStringLiteral("1");
    case diUteis: return QStringLiteral("2");
    default: return QStringLiteral("0");
    }
}

QString TKitBancoSantander::ExtrairNossoNumeroRetorno(const QString& Linha) {
    const bool completo = KitBanco()->KitBoleto()->LerNossoNumeroCompleto;
    if (Cnab240())
        return Copy(Linha, PosicaoNossoNumeroRetorno(), completo ? 13 : 12);
    return Copy(Linha, PosicaoNossoNumeroRetorno(), completo ? 8 : 7);
}

int TKitBancoSantander::PosicaoNossoNumeroRetorno() {
    return Cnab240() ? 41 : 63;
}

QString TKitBancoSantander::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    switch (StrToIntDef(Titulo.Carteira(), -1)) {
    case 4: Titulo.SetCarteira(QStringLiteral("102")); break;
    case 5: Titulo.SetCarteira(QStringLiteral("101")); break;
    case 6: Titulo.SetCarteira(QStringLiteral("201")); break;
    default: break;
    }
    const QString nossoNumero = PadLeft(Titulo.NossoNumero(), TamanhoMaximoNossoNum);
    if (KitBanco()->KitBoleto()->Configuracoes().WebService().VersaoDF == u"V1")
        return nossoNumero;
    return nossoNumero + u' ' + NossoNumeroComDigito(Titulo).right(1);
}

QString TKitBancoSantander::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TKitBancoSantander::CodigoFormaCadastramento(const TKitTitulo&) const {
    return Cedente().TipoCarteira == tctRegistrada ? QStringLiteral("1") : QStringLiteral("2");
}

QString TKitBancoSantander::CodigoTipoDocumento(const TKitTitulo&) const {
    return Cedente().TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

QString TKitBancoSantander::CodigoCarteira(const TKitTitulo& Titulo) const {
    const QString carteira = Titulo.Carteira();
    const bool simples = carteira == u"101" || carteira == u"005";
    if (simples && Cedente().ResponEmissao == tbBancoEmite)
        return QStringLiteral("1");
    if (simples)
        return QStringLiteral("5");
    if (carteira == u"201" || carteira == u"006")
        return QStringLiteral("6");
    if (carteira == u"102" || carteira == u"004")
        return QStringLiteral("4");
    return carteira.isEmpty() ? QStringLiteral("0") : carteira.left(1);
}

QString TKitBancoSantander::EspecieDocRetorno(int Codigo) {
    switch (Codigo) {
    case 1: return QStringLiteral("DM");
    case 2: return QStringLiteral("NP");
    case 3: return QStringLiteral("NS");
    case 5: return QStringLiteral("RC");
    case 6: return QStringLiteral("DS");
    case 7: return QStringLiteral("LS");
    case 8: return QStringLiteral("BDP");
    case 19: return QStringLiteral("BCC");
    default: return QString();
    }
}

QString TKitBancoSantander::CodigoChavePix(TKitPIXTipoChave Tipo) {
    switch (Tipo) {
    case tchCPF: return QStringLiteral("1");
    case tchCNPJ: return QStringLiteral("2");
    case tchCelular: return QStringLiteral("3");
    case tchEmail: return QStringLiteral("4");
    case tchAleatoria: return QStringLiteral("5");
    default: return QStringLiteral("0");
    }
}

void TKitBancoSantander::PreencherCedenteRetorno(const TCedenteRetorno& Dados) {
    TKitCedente& cedente = Cedente();
    cedente.Nome = Dados.Nome;
    cedente.CodigoCedente = Dados.CodigoCedente;
    cedente.SetTipoInscricao(Dados.PessoaFisica ? pFisica : pJuridica);
    try {
        cedente.SetCNPJCPF(Dados.CNPJCPF);
    } catch (const std::exception&) {
        // A file with a bad number still names its assignor; keep ours.
    }
    cedente.SetAgencia(Dados.Agencia);
    cedente.AgenciaDigito = Dados.AgenciaDigito;
    cedente.SetConta(Dados.Conta);
    cedente.ContaDigito = Dados.ContaDigito;
}

void RegistrarKitBancoSantander() {
    TKitBanco::RegistrarLayout(cobSantander, &TKitBanco::CriarLayout<TKitBancoSantander>);
}
