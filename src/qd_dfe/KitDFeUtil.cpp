#include "KitDFeUtil.h"

#include "KitDFeException.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uAppCoreValidadores.h>
#include <ztFunc.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTime>
#include <QTimeZone>

#include <memory>

namespace KitDFeUtil_impl {

bool DigitoAscii(QChar C) { return C >= u'0' && C <= u'9'; }
bool LetraAscii(QChar C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'); }

bool SoDigitos(QStringView Texto) { return !Texto.isEmpty() && std::all_of(Texto.begin(), Texto.end(), DigitoAscii); }

// Letters (upper-cased) and digits: the characters of a key that count.
QString CaracteresDaChave(const QString& Chave) {
    QString r;
    for (QChar c : Chave)
        if (DigitoAscii(c) || LetraAscii(c)) r += c.toUpper();
    return r;
}

// Digits everywhere except the issuer's CNPJ root (characters 7-18).
bool FormaDaChave(const QString& Chave) {
    for (int i = 0; i < Chave.size(); ++i)
        if (!DigitoAscii(Chave[i]) && !(i >= 6 && i < 18 && LetraAscii(Chave[i]))) return false;
    return true;
}

int NumeroEm(const QString& Texto, int Inicio, int Tamanho) {
    bool ok = false;
    const int v = Texto.mid(Inicio - 1, Tamanho).toInt(&ok);
    return ok ? v : 0;
}

// The year of two digits lies within Tolerancia of the clock's current year.
bool AnoProximo(QStringView Ano, int Tolerancia) {
    const int atual = YearOf(Date()) % 100;
    return SoDigitos(Ano) && qAbs(Ano.toInt() - atual) <= Tolerancia;
}

// Eight and seven digits: 0, one digit repeated, and the runs of the cycle
// 1234567890 (the run starting at 0 read as a number).
bool CodigoProibido(int Codigo, int Digitos) {
    if (Codigo == 0) return true;
    if (Digitos != 7 && Digitos != 8) return false;
    const QString ciclo = QStringLiteral("12345678901234567890");
    for (int d = 1; d <= 9; ++d)
        if (Codigo == QString(Digitos, QChar(u'0' + d)).toInt()) return true;
    for (int i = 0; i < 10; ++i)
        if (Codigo == ciclo.mid(i, Digitos).toInt()) return true;
    return false;
}

TFonteAleatoriaDFe& Fonte() {
    static TFonteAleatoriaDFe fonte;
    return fonte;
}

QByteArray& FusoHorarioId() {
    static QByteArray id;
    return id;
}

QDateTime NoFusoDaEstacao(const QDate& Dia, const QTime& Hora) {
    const QByteArray& id = FusoHorarioId();
    return id.isEmpty() ? QDateTime(Dia, Hora) : QDateTime(Dia, Hora, QTimeZone(id));
}

constexpr int CodigosUF[] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28,
                             29, 31, 32, 33, 35, 41, 42, 43, 50, 51, 52, 53, 90, 91};

constexpr int MunicipiosExcecao[] = {2201919, 2202251, 2201988, 2611533, 3117836, 3152131, 4305871, 5203939, 5203962};

// Codes of the country table taken without the check-digit rule. Only the
// codes this program has confirmed are listed; a code missing here still
// passes through the check digit (0 instead of 1).
const QString ListaPaises = QStringLiteral("|9946|0132|7560|0175|0639|1058|1600|2496|5860|6076|8451|");

// Items of the national list of services without the dot: Lei Complementar
// 116/2003 with the items added since (1.09, 6.06, 14.14, 16.02, 17.25, 25.05
// of LC 157/2016, 11.05), which the old program's list lacked.
QString MontarListaServicos() {
    struct Grupo {
        int Item, Primeiro, Ultimo;
    };
    static const Grupo grupos[] = {
        {1, 1, 9},   {2, 1, 1},   {3, 2, 5},  {4, 1, 23},  {5, 1, 9},  {6, 1, 6},   {7, 1, 22},  {8, 1, 2},
        {9, 1, 3},   {10, 1, 10}, {11, 1, 5}, {12, 1, 17}, {13, 2, 5}, {14, 1, 14}, {15, 1, 18}, {16, 1, 2},
        {17, 1, 25}, {18, 1, 1},  {19, 1, 1}, {20, 1, 3},  {21, 1, 1}, {22, 1, 1},  {23, 1, 1},  {24, 1, 1},
        {25, 1, 5},  {26, 1, 1},  {27, 1, 1}, {28, 1, 1},  {29, 1, 1}, {30, 1, 1},  {31, 1, 1},  {32, 1, 1},
        {33, 1, 1},  {34, 1, 1},  {35, 1, 1}, {36, 1, 1},  {37, 1, 1}, {38, 1, 1},  {39, 1, 1},  {40, 1, 1},
    };
    QString lista = QStringLiteral("|");
    for (const Grupo& g : grupos)
        for (int s = g.Primeiro; s <= g.Ultimo; ++s) lista += QString::number(g.Item * 100 + s) + u'|';
    return lista;
}

// Upper case without accents, for comparing municipality names.
QString NomeComparavel(const QString& Nome) {
    QString r;
    for (QChar c : Nome.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) r += c;
    return r.trimmed().toUpper();
}

struct TMunicipio {
    int Codigo = 0;
    QString UF;
    QString Nome;
};

// The process's one table: loaded again only when pointed at another file.
class TTabelaIBGE {
public:
    void Carregar(const QString& Pasta) {
        const QString arquivo =
            IncludeTrailingPathDelimiter(Pasta.isEmpty() ? PastaDoPrograma() : Pasta) + QStringLiteral("KitIBGE.txt");
        if (arquivo == FArquivo && FCarregado) return;
        FArquivo = arquivo;
        FCarregado = false;
        FMunicipios.clear();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw EKitDFeException(QStringLiteral("Arquivo de municípios do IBGE não encontrado: ") + arquivo);
        const QString texto = QString::fromUtf8(f.readAll());
        for (const QString& linha : texto.split(u'\n')) {
            const QStringList partes = linha.trimmed().split(u';');
            bool ok = false;
            const int codigo = partes.value(0).toInt(&ok);
            if (partes.size() >= 3 && ok) FMunicipios.append({codigo, partes[1].trimmed(), partes[2].trimmed()});
        }
        FCarregado = true;
    }
    const QList<TMunicipio>& Municipios() const { return FMunicipios; }

private:
    QString FArquivo;
    bool FCarregado = false;
    QList<TMunicipio> FMunicipios;
};

std::unique_ptr<TTabelaIBGE>& TabelaIBGE() {
    static std::unique_ptr<TTabelaIBGE> tabela;
    if (!tabela) tabela = std::make_unique<TTabelaIBGE>();
    return tabela;
}

QDate DomingoDoMes(int Ano, int Mes, int Ordem) {
    QDate d(Ano, Mes, 1);
    while (d.dayOfWeek() != Qt::Sunday) d = d.addDays(1);
    return d.addDays(7 * (Ordem - 1));
}

// The daylight-saving periods of the decrees from 2008 to the last summer
// (2018-2019): from the third Sunday of October (first of November in 2018)
// to the third Sunday of February, one week later in the carnival years.
bool HorarioDeVerao(const QDate& dia) {
    const int anoInicio = dia.month() >= 7 ? dia.year() : dia.year() - 1;
    if (anoInicio < 2008 || anoInicio > 2018) return false;
    const QDate inicio = anoInicio == 2018 ? DomingoDoMes(2018, 11, 1) : DomingoDoMes(anoInicio, 10, 3);
    QDate fim = DomingoDoMes(anoInicio + 1, 2, 3);
    if (anoInicio + 1 == 2012 || anoInicio + 1 == 2015) fim = fim.addDays(7);
    return dia >= inicio && dia < fim;
}

// Offset in minutes of the state's local time; 90 and 91 count as DF.
int MinutosDaUF(int cUF, const QDate& Dia) {
    switch (cUF) {
        case 12:  // AC
            return -5 * 60;
        case 13:  // AM
        case 14:  // RR
        case 11:  // RO
            return -4 * 60;
        case 51:  // MT
        case 50:  // MS
            return HorarioDeVerao(Dia) ? -3 * 60 : -4 * 60;
        case 52:  // GO
        case 53:  // DF
        case 90:
        case 91:
        case 31:  // MG
        case 32:  // ES
        case 33:  // RJ
        case 35:  // SP
        case 41:  // PR
        case 42:  // SC
        case 43:  // RS
            return HorarioDeVerao(Dia) ? -2 * 60 : -3 * 60;
        default:
            return -3 * 60;
    }
}

}  // namespace KitDFeUtil_impl

int SomaModulo11(const QString& Texto, int PesoInicial, int PesoFinal) {
    int soma = 0, peso = PesoInicial;
    for (qsizetype i = Texto.size() - 1; i >= 0; --i) {
        const char16_t c = Texto[i].unicode();
        soma += ((c >= u'a' && c <= u'z' ? c - 32 : c) - 48) * peso;
        peso = peso >= PesoFinal ? PesoInicial : peso + 1;
    }
    return soma;
}

int DigitoModulo11(int Soma) {
    const int resto = Soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

int Modulo11(const QString& Texto, int PesoInicial, int PesoFinal) {
    return DigitoModulo11(SomaModulo11(Texto, PesoInicial, PesoFinal));
}

QString MontarChaveDFe(int cUF, const QString& CNPJCPF, int Serie, TDateTime DataEmissao, int Numero, int TipoEmissao,
                       int Codigo, int Modelo, int SiteAutorizador) {
    if (Codigo == -1 || Codigo == 0)
        Codigo = GerarCodigoAleatorio(Numero, 8);
    else if (Codigo < -1)
        Codigo = 0;
    return ComporChaveDFe(cUF, CNPJCPF, Serie, DataEmissao, Numero, TipoEmissao, Codigo, Modelo, SiteAutorizador);
}

QString ComporChaveDFe(int cUF, const QString& CNPJCPF, int Serie, TDateTime DataEmissao, int Numero, int TipoEmissao,
                       int Codigo, int Modelo, int SiteAutorizador) {
    const auto pad = [](qint64 v, int n) { return QString::number(v).rightJustified(n, u'0'); };
    QString chave = pad(cUF, 2) + FormatDateTime(QStringLiteral("yymm"), DataEmissao) +
                    KitDFeUtil_impl::CaracteresDaChave(CNPJCPF).rightJustified(14, u'0') + pad(Modelo, 2) +
                    pad(Serie, 3) + pad(Numero, 9) + pad(TipoEmissao, 1);
    chave += SiteAutorizador == -1 ? pad(Codigo, 8) : pad(SiteAutorizador, 1) + pad(Codigo, 7);
    return chave + QString::number(Modulo11(chave));
}

int GerarCodigoAleatorio(int Numero, int Digitos) {
    quint32 modulo = 1;
    for (int i = qBound(1, Digitos, 9); i > 0; --i) modulo *= 10;
    // Draws past the last whole block of codes below 2^32 are thrown away:
    // kept, they would make the small codes likelier.
    const quint32 limite = quint32((quint64(1) << 32) / modulo * modulo);
    for (;;) {
        const quint32 sorteio =
            KitDFeUtil_impl::Fonte() ? KitDFeUtil_impl::Fonte()() : QRandomGenerator::system()->generate();
        if (sorteio >= limite) continue;
        const int codigo = int(sorteio % modulo);
        if (CodigoPermitido(codigo, Numero, Digitos)) return codigo;
    }
}

bool CodigoPermitido(int Codigo, int Numero, int Digitos) {
    return Codigo != Numero && !KitDFeUtil_impl::CodigoProibido(Codigo, Digitos);
}

void DefinirFonteAleatoriaDFe(TFonteAleatoriaDFe FonteNova) { KitDFeUtil_impl::Fonte() = std::move(FonteNova); }

bool CalcularDigitoChave(const QString& Chave43, int& Digito) {
    const QString c = KitDFeUtil_impl::CaracteresDaChave(Chave43);
    Digito = 0;
    if (c.size() != 43 || !KitDFeUtil_impl::FormaDaChave(c)) return false;
    Digito = Modulo11(c);
    return true;
}

bool ValidarChaveDFe(const QString& Chave) {
    const QString c = KitDFeUtil_impl::CaracteresDaChave(Chave);
    int digito = 0;
    if (c.size() != 44 || !CalcularDigitoChave(c.left(43), digito) || digito != c[43].digitValue()) return false;
    if (!ValidarCodigoUF(c.left(2).toInt()) || !ValidarAnoMes(c.mid(2, 4))) return false;
    const QString documento = DocumentoDaChave(c);
    return documento.size() == 11 ? TCPF::EhValido(documento, true) : TCNPJ::EhValido(documento, true);
}

QString ModeloDaChave(const QString& Chave) { return KitDFeUtil_impl::CaracteresDaChave(Chave).mid(20, 2); }

int UFDaChave(const QString& Chave) {
    return KitDFeUtil_impl::NumeroEm(KitDFeUtil_impl::CaracteresDaChave(Chave), 1, 2);
}

int SerieDaChave(const QString& Chave) {
    const QString c = KitDFeUtil_impl::CaracteresDaChave(Chave);
    return ModeloDaChave(c) == u"59" ? KitDFeUtil_impl::NumeroEm(c, 23, 9) : KitDFeUtil_impl::NumeroEm(c, 23, 3);
}

int CodigoNumericoDaChave(const QString& Chave) {
    const QString c = KitDFeUtil_impl::CaracteresDaChave(Chave);
    const QString modelo = ModeloDaChave(c);
    if (modelo == u"59") return KitDFeUtil_impl::NumeroEm(c, 38, 6);
    if (modelo == u"62" || modelo == u"66" || modelo == u"99") return KitDFeUtil_impl::NumeroEm(c, 37, 7);
    return KitDFeUtil_impl::NumeroEm(c, 36, 8);
}

int TipoEmissaoDaChave(const QString& Chave) {
    const QString c = KitDFeUtil_impl::CaracteresDaChave(Chave);
    return ModeloDaChave(c) == u"59" ? 0 : KitDFeUtil_impl::NumeroEm(c, 35, 1);
}

int DigitoDaChave(const QString& Chave) {
    const QString c = KitDFeUtil_impl::CaracteresDaChave(Chave);
    return c.isEmpty() ? 0 : KitDFeUtil_impl::NumeroEm(c, int(c.size()), 1);
}

QString DocumentoDaChave(const QString& Chave) {
    const QString c = KitDFeUtil_impl::CaracteresDaChave(Chave);
    const QString cnpj = c.mid(6, 14), cpf = c.mid(9, 11);
    const int serie = KitDFeUtil_impl::NumeroEm(c, 23, 3), tipo = KitDFeUtil_impl::NumeroEm(c, 35, 1);
    switch (ModeloDaChave(c).toInt()) {
        case 55:
        case 65:
            if (tipo == 3) return c.mid(29, 1) == u"2" ? cpf : cnpj;
            return serie >= 910 && serie <= 969 ? cpf : cnpj;
        case 57:
            return tipo == 3 ? cpf : cnpj;
        case 58:
            return serie >= 920 && serie <= 969 ? cpf : cnpj;
        default:
            return cnpj;
    }
}

bool ValidarCodigoUF(int Codigo) {
    return std::ranges::find(KitDFeUtil_impl::CodigosUF, Codigo) != std::end(KitDFeUtil_impl::CodigosUF);
}

bool ValidarSiglaUF(const QString& Sigla) { return TUFs::CodigoIBGE(Sigla) > 0; }

bool ValidarCodigoMunicipio(int Codigo) {
    if (Codigo == 9999999) return true;
    for (int excecao : KitDFeUtil_impl::MunicipiosExcecao)
        if (Codigo / 10 == excecao / 10) return Codigo == excecao;
    const QString c = QString::number(Codigo);
    if (c.size() != 7 || !ValidarCodigoUF(c.left(2).toInt()) || c.mid(2, 4) == u"0000") return false;
    int total = 0;
    for (int i = 0; i < 6; ++i) {
        const int produto = c[i].digitValue() * (i % 2 == 0 ? 1 : 2);
        total += produto / 10 + produto % 10;
    }
    const int s = total % 10;
    return (s == 0 ? 0 : 10 - s) == c[6].digitValue();
}

SmallInt ValidarCodigoPais(int Codigo) {
    if (Codigo < 0 || Codigo > 9999) return -1;
    const QString c = QString::number(Codigo).rightJustified(4, u'0');
    if (KitDFeUtil_impl::ListaPaises.contains(u'|' + c + u'|')) return 1;
    const int r = (c[0].digitValue() * 4 + c[1].digitValue() * 3 + c[2].digitValue() * 2) % 11;
    return (r < 2 ? 0 : 11 - r) == c[3].digitValue() ? 0 : -1;
}

bool ValidarAnoMes(const QString& AAMM) {
    if (AAMM.size() != 4 || !KitDFeUtil_impl::SoDigitos(AAMM)) return false;
    const int mes = AAMM.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

bool ValidarItemListaServicos(int Codigo) {
    static const QString lista = KitDFeUtil_impl::MontarListaServicos();
    return lista.contains(u'|' + QString::number(Codigo) + u'|');
}

bool ValidarModeloReferenciado(int Modelo, double Versao) {
    return Versao >= 4 ? (Modelo == 1 || Modelo == 2) : Modelo == 1;
}

bool ValidarNumeroDI12(const QString& Numero) {
    return Numero.size() == 12 && KitDFeUtil_impl::SoDigitos(Numero) &&
           KitDFeUtil_impl::AnoProximo(QStringView(Numero).left(2), 1);
}

bool ValidarNumeroDIComDigito(const QString& Numero) {
    if (!KitDFeUtil_impl::SoDigitos(Numero) || (Numero.size() != 11 && Numero.size() != 12)) return false;
    if (Numero[0] != u'2' && Numero[0] != u'4') return false;
    if (!KitDFeUtil_impl::AnoProximo(QStringView(Numero).mid(1, 2), 1)) return false;
    return Modulo11(Numero.left(Numero.size() - 1)) == Numero.back().digitValue();
}

bool ValidarNumeroDrawback(const QString& Numero) {
    if (!KitDFeUtil_impl::SoDigitos(Numero)) return false;
    const QString n = Numero.size() == 11 ? Numero.right(9) : Numero;
    return n.size() == 9 && KitDFeUtil_impl::AnoProximo(QStringView(n).left(2), 2) &&
           Modulo11(n.left(8)) == n[8].digitValue();
}

bool ValidarNumeroRE(const QString& Numero) {
    if (Numero.isEmpty() || Numero == u"000000000000") return true;
    if (Numero.size() != 12 || !KitDFeUtil_impl::SoDigitos(Numero) ||
        !KitDFeUtil_impl::AnoProximo(QStringView(Numero).left(2), 1))
        return false;
    const int sequencia = Numero.right(3).toInt();
    return sequencia >= 1 && sequencia <= 999;
}

bool ValidarNumeroRECOPI(const QString& Numero) {
    return Numero.size() == 20 && KitDFeUtil_impl::SoDigitos(Numero) &&
           Modulo11(Numero.left(18), 1, 18) == Numero[18].digitValue() &&
           Modulo11(Numero.left(19), 1, 19) == Numero[19].digitValue();
}

bool ValidarNVE(const QString& Codigo) {
    return Codigo.size() == 6 && KitDFeUtil_impl::LetraAscii(Codigo[0]) && KitDFeUtil_impl::LetraAscii(Codigo[1]) &&
           KitDFeUtil_impl::SoDigitos(QStringView(Codigo).mid(2));
}

bool ValidarSUFRAMA(const QString& Inscricao) {
    if (Inscricao.size() < 9 || !KitDFeUtil_impl::SoDigitos(QStringView(Inscricao).left(9))) return false;
    int soma = 0;
    for (int i = 0; i < 8; ++i) soma += Inscricao[i].digitValue() * (9 - i);
    const int digito = 11 - soma % 11;
    return (digito >= 10 ? 0 : digito) == Inscricao[8].digitValue();
}

bool ValidarCNPJDFe(const QString& CNPJ) { return TCNPJ::EhValido(CNPJ, true); }

bool ValidarCPFDFe(const QString& CPF) { return TCPF::EhValido(CPF, true); }

bool ValidarIEDFe(const QString& IE, const QString& UF) { return TValidador::ValidarIE(IE, UF); }

QString DivergenciaCNPJCertificado(const QString& CNPJCPF, const QString& CNPJCertificado,
                                   const QString& CPFCertificado) {
    const auto limpo = [](const QString& Texto) {
        QString s;
        for (const QChar c : Texto)
            if (c.unicode() < 128 && c.isLetterOrNumber()) s += c.toUpper();
        return s;
    };
    const QString documento = limpo(CNPJCPF);
    if (documento.size() == 11) {
        if (!ValidarCPFDFe(documento))
            return QStringLiteral("Erro CPF Documento: CPF %1 inválido (dígitos verificadores não conferem)")
                .arg(documento);
        const QString cpf = limpo(CPFCertificado);
        if ((cpf.isEmpty() && limpo(CNPJCertificado).isEmpty()) || cpf == documento) return {};
        return QStringLiteral("O CPF do Documento é diferente do CPF do Certificado Digital");
    }
    if (documento.size() != 14) return {};
    if (!ValidarCNPJDFe(documento))
        return QStringLiteral("Erro CNPJ Documento: CNPJ %1 inválido (dígitos verificadores não conferem)")
            .arg(documento);
    const QString certificado = limpo(CNPJCertificado);
    if (certificado.isEmpty() || documento.left(8) == certificado.left(8)) return {};
    return QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

QString CalcularHashCSRT(const QString& CSRT, const QString& Chave) {
    return QString::fromLatin1(QCryptographicHash::hash((CSRT + Chave).toUtf8(), QCryptographicHash::Sha1).toBase64());
}

bool XmlAssinado(const QString& Xml) { return Xml.toLower().contains(u"<signature"); }

QString MontarModeloAssinatura(const QString& URI, bool IncluirX509, const QString& IdAssinatura,
                               const QString& IdValorAssinatura, TSSLDgst Digest) {
    const QString c14n = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
    QString assinatura, resumo;
    switch (Digest) {
        case dgstSHA256:
            assinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
            resumo = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
            break;
        case dgstSHA512:
            assinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512");
            resumo = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha512");
            break;
        default:
            assinatura = QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1");
            resumo = QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1");
    }
    const auto metodo = [](const char* Elemento, const QString& Algoritmo) {
        return QStringLiteral("<%1 Algorithm=\"%2\" />").arg(QLatin1StringView(Elemento), Algoritmo);
    };
    return QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"") + IdAssinatura +
           QStringLiteral("><SignedInfo>") + metodo("CanonicalizationMethod", c14n) +
           metodo("SignatureMethod", assinatura) + QStringLiteral("<Reference URI=\"") +
           (URI.isEmpty() ? QString() : u'#' + URI) + QStringLiteral("\"><Transforms>") +
           metodo("Transform", QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature")) +
           metodo("Transform", c14n) + QStringLiteral("</Transforms>") + metodo("DigestMethod", resumo) +
           QStringLiteral("<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue") + IdValorAssinatura +
           QStringLiteral("></SignatureValue><KeyInfo>") +
           (IncluirX509 ? QStringLiteral("<X509Data><X509Certificate></X509Certificate></X509Data>") : QString()) +
           QStringLiteral("</KeyInfo></Signature>");
}

QString ExtrairURI(const QString& Xml, const QString& Elemento, const QString& AtributoId) {
    const qsizetype inicio = Elemento.isEmpty() ? 0 : qMax<qsizetype>(0, Xml.indexOf(u'<' + Elemento));
    const qsizetype atributo = Xml.indexOf(AtributoId + u'=', inicio);
    if (atributo < 0) return QString();
    const qsizetype abre = Xml.indexOf(u'"', atributo);
    if (abre < 0) throw EKitDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const qsizetype fecha = Xml.indexOf(u'"', abre + 1);
    if (fecha < 0) throw EKitDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return Xml.mid(abre + 1, fecha - abre - 1);
}

QString FormatarNumeroEndereco(bool Completar, const QString& Numero) {
    const QString n = Numero.trimmed();
    if (Completar && KitDFeUtil_impl::SoDigitos(n) && n.size() <= 2) return n.rightJustified(3, u'0');
    return n;
}

bool EhNumero(const QString& Texto) { return KitDFeUtil_impl::SoDigitos(Texto); }

void ObterMunicipioPorCodigo(int Codigo, QString& UF, const QString& PastaCache, QString& Municipio,
                             bool GerarExcecao) {
    UF.clear();
    Municipio.clear();
    if (!ValidarCodigoUF(Codigo / 100000)) return;
    try {
        KitDFeUtil_impl::TTabelaIBGE& tabela = *KitDFeUtil_impl::TabelaIBGE();
        tabela.Carregar(PastaCache);
        for (const KitDFeUtil_impl::TMunicipio& m : tabela.Municipios()) {
            if (m.Codigo == Codigo) {
                UF = m.UF;
                Municipio = m.Nome;
                return;
            }
        }
    } catch (const EKitDFeException&) {
        if (GerarExcecao) throw;
    }
}

int ObterCodigoMunicipio(const QString& Municipio, const QString& UF, const QString& PastaCache) {
    try {
        KitDFeUtil_impl::TTabelaIBGE& tabela = *KitDFeUtil_impl::TabelaIBGE();
        tabela.Carregar(PastaCache);
        const QString nome = KitDFeUtil_impl::NomeComparavel(Municipio);
        for (const KitDFeUtil_impl::TMunicipio& m : tabela.Municipios())
            if (m.UF.compare(UF.trimmed(), Qt::CaseInsensitive) == 0 && KitDFeUtil_impl::NomeComparavel(m.Nome) == nome)
                return m.Codigo;
    } catch (const EKitDFeException&) {
        // an unreadable table finds nothing, as the writer expects
    }
    return 0;
}

void LiberarTabelaIBGE() { KitDFeUtil_impl::TabelaIBGE().reset(); }

int FusoMinutosDaUF(int cUF, TDateTime Momento) {
    Word ano, mes, dia;
    DecodeDate(Momento, ano, mes, dia);
    return KitDFeUtil_impl::MinutosDaUF(cUF, QDate(ano, mes, dia));
}

void DefinirFusoHorarioDFe(const QByteArray& IanaId) { KitDFeUtil_impl::FusoHorarioId() = IanaId; }

int FusoMinutosDoSistema(TDateTime Momento) {
    Word ano, mes, dia, hora, minuto, segundo, ms;
    DecodeDate(Momento, ano, mes, dia);
    DecodeTime(Momento, hora, minuto, segundo, ms);
    const QDate data(ano, mes, dia);
    const QTime horario(hora, minuto, segundo);
    QDateTime local = KitDFeUtil_impl::NoFusoDaEstacao(data, horario);
    if (!local.isValid()) local = KitDFeUtil_impl::NoFusoDaEstacao(data, horario.addSecs(3600));
    return local.offsetFromUtc() / 60;
}

QString MomentoNaUF(int cUF, TDateTime MomentoDaEstacao) {
    Word ano, mes, dia, hora, minuto, segundo, ms;
    DecodeDate(MomentoDaEstacao, ano, mes, dia);
    DecodeTime(MomentoDaEstacao, hora, minuto, segundo, ms);
    const QDate data(ano, mes, dia);
    const QTime horario(hora, minuto, segundo);
    QDateTime local = KitDFeUtil_impl::NoFusoDaEstacao(data, horario);
    // A wall time the station's clock skipped (a DST gap) is the hour after.
    if (!local.isValid()) local = KitDFeUtil_impl::NoFusoDaEstacao(data, horario.addSecs(3600));
    const QDateTime utc = local.toUTC();
    int minutos = KitDFeUtil_impl::MinutosDaUF(cUF, utc.date());
    // The state's own day decides its offset (summer time began and ended at midnight there).
    minutos = KitDFeUtil_impl::MinutosDaUF(cUF, utc.addSecs(minutos * 60).date());
    return utc.addSecs(minutos * 60).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + TextoFuso(minutos);
}

QString TextoFuso(int Minutos) {
    const int m = qAbs(Minutos);
    return QString::asprintf("%c%02d:%02d", Minutos < 0 ? '-' : '+', m / 60, m % 60);
}

QString DiferencaProtocoloNFe(const QString& Chave, int Ambiente, const QString& ChNFe, const QString& TpAmb) {
    const QString chave = ChNFe.trimmed();
    if (chave != Chave.trimmed())
        return QStringLiteral("A chave do protocolo (%1) não é a desta nota (%2).")
            .arg(chave.isEmpty() ? QStringLiteral("vazia") : chave, Chave.trimmed());
    auto nome = [](const QString& Codigo) {
        return Codigo == u"1"     ? QStringLiteral("1 - produção")
               : Codigo == u"2"   ? QStringLiteral("2 - homologação")
               : Codigo.isEmpty() ? QStringLiteral("vazio")
                                  : Codigo;
    };
    if (TpAmb.trimmed() != QString::number(Ambiente))
        return QStringLiteral("O ambiente do protocolo (%1) não é o desta nota (%2).")
            .arg(nome(TpAmb.trimmed()), nome(QString::number(Ambiente)));
    return QString();
}

bool ProtocoloAutorizaUso(const QString& CStat) {
    const QString c = CStat.trimmed();
    return c == u"100" || c == u"150";
}
