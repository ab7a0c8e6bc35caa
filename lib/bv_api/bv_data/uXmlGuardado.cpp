#include "uXmlGuardado.h"

#include "dmConnection.h"
#include "dmConsulta.h"

#include <IB.h>
#include <IBDatabase.h>
#include <System.h>

#include <fbapi.h>
#include <libdeflate.h>
#include <zlib.h>

#include <QCryptographicHash>
#include <QThread>

#include <memory>

namespace XmlGuardado {

namespace {

// A value that holds a certificate's hash in its place opens with a zero
// length and a mark no zlib stream starts with: an older program's reader
// refuses it as damaged instead of giving back a text without the
// certificate. Then the hash (64 hex digits), the byte offset where the
// certificate was cut (four bytes, big-endian) and the rest of the text
// compressed on the note's dictionary (ComprimirComDicionario).
const QByteArray MarcaReferencia("\0\0\0\0QDC1", 8);
constexpr qsizetype TamanhoHash = 64;
constexpr qsizetype TamanhoCabecalho = 8 + TamanhoHash + 4;

const QByteArray AbreCertificado("<X509Certificate>");
const QByteArray FechaCertificado("</X509Certificate>");

QByteArray Hash(const QByteArray& Certificado) {
    return QCryptographicHash::hash(Certificado, QCryptographicHash::Sha256).toHex();
}

[[noreturn]] void Danificado(const QString& Nota) {
    throw Exception(QStringLiteral("O XML guardado da nota %1 está danificado e não pôde ser lido.")
                        .arg(Nota.isEmpty() ? QStringLiteral("?") : Nota));
}

QByteArray ComprimirTexto(const QByteArray& texto) {
    // qCompress's layout (the text's length in four bytes, big-endian, then
    // a zlib stream), so that every station reads it, an older program's
    // too; libdeflate writes the stream at the size of zlib's default level
    // in half its time (a note's 26 KB in 0.1 ms), once per note emitted.
    struct TLiberar {
        void operator()(libdeflate_compressor* C) const { libdeflate_free_compressor(C); }
    };
    thread_local const std::unique_ptr<libdeflate_compressor, TLiberar> compressor(libdeflate_alloc_compressor(9));
    if (!compressor) return qCompress(texto);
    const size_t n = size_t(texto.size());
    QByteArray guardado(qsizetype(4 + libdeflate_zlib_compress_bound(compressor.get(), n)), Qt::Uninitialized);
    for (int i = 0; i < 4; ++i) guardado[i] = char((quint32(n) >> (8 * (3 - i))) & 0xFF);
    const size_t escritos = libdeflate_zlib_compress(compressor.get(), texto.constData(), n, guardado.data() + 4,
                                                      size_t(guardado.size() - 4));
    if (escritos == 0) return qCompress(texto);
    guardado.truncate(qsizetype(4 + escritos));
    return guardado;
}

// What every note's text has (the schema's tags in their order, the
// signature's boilerplate, the values most notes carry), given to zlib as
// the stream's preset dictionary: a note's first lines then refer to it
// instead of spelling every tag out, some 40 % fewer bytes kept a note. The
// value kept with a certificate's hash is read with these very bytes, so
// they never change; another dictionary would need a mark of its own.
constexpr char DicionarioNota[] =
    "<infNFeSupl><qrCode><![CDATA[]]></qrCode><urlChave></urlChave></infNFeSupl>"
    "<infRespTec><CNPJ></CNPJ><xContato></xContato><email></email><fone></fone></infRespTec>"
    "<autXML><CNPJ></CNPJ></autXML><NFref><refNFe></refNFe></NFref><entrega><CNPJ></CNPJ><xLgr></xLgr>"
    "</entrega>"
    "<ICMSUFDest><vBCUFDest></vBCUFDest><vBCFCPUFDest></vBCFCPUFDest><pFCPUFDest></pFCPUFDest>"
    "<pICMSUFDest></pICMSUFDest><pICMSInter></pICMSInter><pICMSInterPart>100.00</pICMSInterPart>"
    "<vFCPUFDest></vFCPUFDest><vICMSUFDest></vICMSUFDest><vICMSUFRemet></vICMSUFRemet></ICMSUFDest>"
    "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC></vBC><gIBSUF><pIBSUF></pIBSUF>"
    "<vIBSUF></vIBSUF></gIBSUF><gIBSMun><pIBSMun></pIBSMun><vIBSMun></vIBSMun></gIBSMun><vIBS></vIBS>"
    "<gCBS><pCBS></pCBS><vCBS></vCBS></gCBS></gIBSCBS></IBSCBS>"
    "<IBSCBSTot><vBCIBSCBS></vBCIBSCBS><gIBS><gIBSUF><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vIBSUF>"
    "</vIBSUF></gIBSUF><gIBSMun><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vIBSMun></vIBSMun></gIBSMun>"
    "<vIBS></vIBS><vCredPres>0.00</vCredPres><vCredPresCondSus>0.00</vCredPresCondSus></gIBS><gCBS><vDif>"
    "0.00</vDif><vDevTrib>0.00</vDevTrib><vCBS></vCBS><vCredPres>0.00</vCredPres><vCredPresCondSus>0.00"
    "</vCredPresCondSus></gCBS></IBSCBSTot>"
    "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC></vBC><pICMS></pICMS><vICMS></vICMS>"
    "<modBCST>4</modBCST><pMVAST></pMVAST><vBCST></vBCST><pICMSST></pICMSST><vICMSST></vICMSST></ICMS10>"
    "<ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC></pRedBC><vBC></vBC><pICMS></pICMS>"
    "<vICMS></vICMS></ICMS20>"
    "<ICMS40><orig>0</orig><CST>40</CST></ICMS40><ICMS60><orig>0</orig><CST>60</CST><vBCSTRet></vBCSTRet>"
    "<pST></pST><vICMSSubstituto></vICMSSubstituto><vICMSSTRet></vICMSSTRet></ICMS60>"
    "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN></pCredSN><vCredICMSSN></vCredICMSSN>"
    "</ICMSSN101><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102><ICMSSN500><orig>0</orig><CSOSN>"
    "500</CSOSN></ICMSSN500>"
    "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC></vBC><pIPI></pIPI><vIPI></vIPI></IPITrib></IPI>"
    "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
    "<PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS><PIS>"
    "<PISOutr><CST>99</CST><vBC></vBC><pPIS></pPIS><vPIS></vPIS></PISOutr></PIS><COFINS><COFINSOutr><CST>"
    "99</CST><vBC></vBC><pCOFINS></pCOFINS><vCOFINS></vCOFINS></COFINSOutr></COFINS>"
    "<CEST></CEST><cBenef></cBenef><EXTIPI></EXTIPI><vFrete></vFrete><vSeg></vSeg><vDesc></vDesc><vOutro>"
    "</vOutro><xPed></xPed><nItemPed></nItemPed><vTotTrib></vTotTrib>"
    "<transp><modFrete>9</modFrete><transporta><CNPJ></CNPJ><xNome></xNome><IE></IE><xEnder></xEnder>"
    "<xMun></xMun><UF></UF></transporta><vol><qVol></qVol><esp></esp><marca></marca><nVol></nVol><pesoL>"
    "</pesoL><pesoB></pesoB></vol></transp>"
    "<cobr><fat><nFat></nFat><vOrig></vOrig><vDesc>0.00</vDesc><vLiq></vLiq></fat><dup><nDup>001</nDup>"
    "<dVenc></dVenc><vDup></vDup></dup></cobr>"
    "<pag><detPag><indPag>0</indPag><tPag>01</tPag><vPag></vPag><card><tpIntegra>2</tpIntegra><CNPJ>"
    "</CNPJ><tBand></tBand><cAut></cAut></card></detPag><vTroco></vTroco></pag><infAdic><infAdFisco>"
    "</infAdFisco><infCpl></infCpl></infAdic>"
    "<total><ICMSTot><vBC></vBC><vICMS></vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00"
    "</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd></vProd><vFrete>0.00"
    "</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00"
    "</vIPIDevol><vPIS></vPIS><vCOFINS></vCOFINS><vOutro>0.00</vOutro><vNF></vNF><vTotTrib></vTotTrib>"
    "</ICMSTot></total>"
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
    "<infNFe Id=\"NFe\" versao=\"4.00\"><ide><cUF></cUF><cNF></cNF><natOp>VENDA</natOp><mod>55</mod><serie>1"
    "</serie><nNF></nNF><dhEmi></dhEmi><dhSaiEnt></dhSaiEnt><tpNF>1</tpNF><idDest>1</idDest><cMunFG>"
    "</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV></cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>1"
    "</indFinal><indPres>1</indPres><indIntermed>0</indIntermed><procEmi>0</procEmi><verProc></verProc>"
    "</ide>"
    "<emit><CNPJ></CNPJ><xNome></xNome><xFant></xFant><enderEmit><xLgr></xLgr><nro></nro><xCpl></xCpl>"
    "<xBairro></xBairro><cMun></cMun><xMun></xMun><UF></UF><CEP></CEP><cPais>1058</cPais><xPais>BRASIL"
    "</xPais><fone></fone></enderEmit><IE></IE><IM></IM><CNAE></CNAE><CRT>3</CRT></emit>"
    "<dest><CNPJ></CNPJ><CPF></CPF><xNome></xNome><enderDest><xLgr></xLgr><nro></nro><xCpl></xCpl>"
    "<xBairro></xBairro><cMun></cMun><xMun></xMun><UF></UF><CEP></CEP><cPais>1058</cPais><xPais>BRASIL"
    "</xPais><fone></fone></enderDest><indIEDest>9</indIEDest><IE></IE><email></email></dest>"
    "<det nItem=\"1\"><prod><cProd></cProd><cEAN>SEM GTIN</cEAN><xProd></xProd><NCM></NCM><CFOP>5102</CFOP>"
    "<uCom>UN</uCom><qCom></qCom><vUnCom></vUnCom><vProd></vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN"
    "</uTrib><qTrib></qTrib><vUnTrib></vUnTrib><indTot>1</indTot></prod>"
    "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC></vBC><pICMS></pICMS><vICMS>"
    "</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC></vBC><pPIS></pPIS><vPIS></vPIS></PISAliq>"
    "</PIS><COFINS><COFINSAliq><CST>01</CST><vBC></vBC><pCOFINS></pCOFINS><vCOFINS></vCOFINS>"
    "</COFINSAliq></COFINS></imposto><infAdProd></infAdProd></det>"
    "</infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#NFe\">"
    "<Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue>"
    "</Reference></SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data><X509Certificate>"
    "</X509Certificate></X509Data></KeyInfo></Signature></NFe>";

QByteArrayView Dicionario() { return QByteArrayView(DicionarioNota, qsizetype(sizeof(DicionarioNota) - 1)); }

// The text's length in four bytes, big-endian, then a zlib stream on
// Dicionario() (as qCompress lays its value out, with the dictionary's mark
// in the stream's header).
QByteArray ComprimirComDicionario(const QByteArray& Texto) {
    // The stream's state (some 300 KB at this level) made once a thread and
    // reset for each note: made and freed for each, its memory came from the
    // system and went back every time. A reset stream writes what a new one
    // writes.
    struct TFluxo {
        z_stream Z{};
        bool Pronto = false;
        TFluxo() { Pronto = deflateInit2(&Z, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) == Z_OK; }
        ~TFluxo() {
            if (Pronto) deflateEnd(&Z);
        }
        TFluxo(const TFluxo&) = delete;
        TFluxo& operator=(const TFluxo&) = delete;
    };
    thread_local TFluxo fluxo;
    if (!fluxo.Pronto || deflateReset(&fluxo.Z) != Z_OK)
        throw Exception(QStringLiteral("Não foi possível comprimir o XML da nota."));
    z_stream& z = fluxo.Z;
    const QByteArrayView dicionario = Dicionario();
    deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dicionario.data()), uInt(dicionario.size()));
    const uLong n = uLong(Texto.size());
    QByteArray guardado(qsizetype(4 + deflateBound(&z, n)), Qt::Uninitialized);
    for (int i = 0; i < 4; ++i) guardado[i] = char((quint32(n) >> (8 * (3 - i))) & 0xFF);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Texto.constData()));
    z.avail_in = uInt(n);
    z.next_out = reinterpret_cast<Bytef*>(guardado.data() + 4);
    z.avail_out = uInt(guardado.size() - 4);
    const int fim = deflate(&z, Z_FINISH);
    const qsizetype escritos = qsizetype(z.total_out);
    if (fim != Z_STREAM_END) throw Exception(QStringLiteral("Não foi possível comprimir o XML da nota."));
    guardado.truncate(4 + escritos);
    return guardado;
}

// A note's text is some hundred kilobytes, a few megabytes at most: a larger
// stated length is damage, refused before anything is allocated for it (a
// damaged value stating 4 GB would otherwise ask for them).
constexpr quint32 LimiteTexto = 16u << 20;

// The text kept in Valor (its length in four bytes, big-endian, then the zlib
// stream: what ComprimirTexto and an older program's qCompress write, or
// ComprimirComDicionario with ComDicionario); empty when Valor does not unpack
// whole to exactly the length it states, or unpacks with another dictionary
// than the one its layout keeps.
QByteArray Descomprimir(QByteArrayView Valor, bool ComDicionario) {
    if (Valor.size() < 5) return {};
    quint32 n = 0;
    for (int i = 0; i < 4; ++i) n = (n << 8) | quint8(Valor[i]);
    if (n == 0 || n > LimiteTexto) return {};
    QByteArray texto(qsizetype(n), Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, 15) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Valor.data() + 4));
    z.avail_in = uInt(Valor.size() - 4);
    z.next_out = reinterpret_cast<Bytef*>(texto.data());
    z.avail_out = uInt(n);
    int r = inflate(&z, Z_FINISH);
    if (r == Z_NEED_DICT && ComDicionario) {
        const QByteArrayView dicionario = Dicionario();
        r = inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dicionario.data()), uInt(dicionario.size()));
        if (r == Z_OK) r = inflate(&z, Z_FINISH);
    } else if (r == Z_NEED_DICT || (r == Z_STREAM_END && ComDicionario)) {
        // A dictionary where the layout keeps none, or none where it keeps one.
        r = Z_DATA_ERROR;
    }
    const bool inteiro = r == Z_STREAM_END && z.total_out == n && z.avail_in == 0;
    inflateEnd(&z);
    return inteiro ? texto : QByteArray();
}

}  // namespace

QString Colunas(const QString& Prefixo) {
    // The certificate's row is found by the note's own column: one statement
    // gives the reader all it needs, and a reference whose row is missing
    // reads as a null it refuses.
    return QStringLiteral("%1nfe_xml, %1nfe_xml_z, (select c.certificado from nfe_certificados c "
                          "where c.hash = %1nfe_xml_cert) nfe_xml_cert")
        .arg(Prefixo);
}

QVariant Comprimir(const QString& Xml) {
    if (Xml.isEmpty()) return QVariant();
    return QVariant(ComprimirTexto(Xml.toUtf8()));
}

TGuardado Guardar(const QString& Xml) {
    if (Xml.isEmpty()) return {};
    QByteArray texto = Xml.toUtf8();
    const qsizetype abre = texto.indexOf(AbreCertificado);
    const qsizetype inicio = abre < 0 ? -1 : abre + AbreCertificado.size();
    const qsizetype fim = inicio < 0 ? -1 : texto.indexOf(FechaCertificado, inicio);
    // A certificate too long for GuardarCertificado's statement (none real
    // comes near) stays in the text.
    if (fim <= inicio || fim - inicio > 32000) return {QVariant(ComprimirTexto(texto)), QVariant(), QByteArray()};
    TGuardado g;
    g.Certificado = texto.mid(inicio, fim - inicio);
    const QByteArray hash = Hash(g.Certificado);
    g.Hash = QVariant(QString::fromLatin1(hash));
    texto.remove(inicio, fim - inicio);
    QByteArray valor = MarcaReferencia + hash;
    for (int i = 0; i < 4; ++i) valor.append(char((quint32(inicio) >> (8 * (3 - i))) & 0xFF));
    valor += ComprimirComDicionario(texto);
    g.Comprimido = QVariant(valor);
    return g;
}

void GuardarCertificado(IConsulta& Q, const TGuardado& Guardado) {
    if (Guardado.Hash.isNull()) return;
    Q.GetSQL().SetText(QStringLiteral("select 1 from nfe_certificados where hash = :hash"));
    Q.ParamByName(QStringLiteral("hash")).SetValue(Guardado.Hash);
    Q.Open();
    const bool guardado = !Q.IsEmpty();
    Q.Close();
    if (guardado) return;
    // Kept for good at once, in a transaction of its own: the note's save may
    // still roll back, and a note another station signs meanwhile with the
    // same certificate relies on this row (stations do not wait for each
    // other's locks, so that note could not wait for this save's end). A row
    // no note names costs a certificate's bytes, once.
    Q.GetSQL().SetText(QStringLiteral(
        "execute block (hash char(64) character set ascii = :hash, "
        "certificado varchar(32000) character set octets = :certificado) as "
        "begin in autonomous transaction do "
        "if (not exists(select 1 from nfe_certificados where hash = :hash)) then "
        "insert into nfe_certificados (hash, certificado) values (:hash, :certificado); end"));
    // Another station keeping the same certificate in that same moment holds
    // the key for the few milliseconds of its own insert: once it commits,
    // the row is there; had it failed, this insert goes in.
    for (int tentativa = 1;; ++tentativa) {
        Q.ParamByName(QStringLiteral("hash")).SetValue(Guardado.Hash);
        Q.ParamByName(QStringLiteral("certificado")).SetValue(QVariant(Guardado.Certificado));
        try {
            Q.Execute();
            return;
        } catch (const EIBError& e) {
            if ((!e.IsUniqueViolation() && !e.IsLockConflict()) || tentativa >= 100) throw;
        }
        QThread::msleep(20);
    }
}

void GuardarCertificado(const TDBContext& Ctx, const TGuardado& Guardado) {
    if (Guardado.Hash.isNull()) return;
    fb::Transaction& transacao = Ctx.Transaction->Handle();
    const bool guardado = IBCall([&] {
        fb::Row linha;
        return Ctx.Database->Attachment()
            .Prepare(transacao, QStringLiteral("select 1 from nfe_certificados where hash = :hash"))
            ->Open(transacao, {{QStringLiteral("hash"), Guardado.Hash}})
            ->Fetch(linha);
    });
    if (guardado) return;
    GuardarCertificado(*NovaConsultaNoContexto(Ctx), Guardado);
}

QVariant Certificado(IConsulta& Q, const QVariant& Hash) {
    if (Hash.isNull() || Hash.toString().isEmpty()) return QVariant();
    Q.GetSQL().SetText(QStringLiteral("select certificado from nfe_certificados where hash = :hash"));
    Q.ParamByName(QStringLiteral("hash")).SetValue(Hash);
    Q.Open();
    const QVariant certificado = Q.IsEmpty() ? QVariant() : Q.Fields()[0].Value();
    Q.Close();
    return certificado;
}

QString Ler(const QVariant& Texto, const QVariant& Comprimido, const QVariant& Certificado, const QString& Nota) {
    const QByteArray comprimido = Comprimido.isNull() ? QByteArray() : Comprimido.toByteArray();
    if (comprimido.isEmpty()) return Texto.isNull() ? QString() : Texto.toString();
    if (!comprimido.startsWith(MarcaReferencia)) {
        const QByteArray xml = Descomprimir(comprimido, false);
        if (xml.isEmpty()) Danificado(Nota);
        return QString::fromUtf8(xml);
    }
    if (comprimido.size() <= TamanhoCabecalho) Danificado(Nota);
    const QByteArray hash = comprimido.mid(MarcaReferencia.size(), TamanhoHash);
    const QByteArray certificado = Certificado.isNull() ? QByteArray() : Certificado.toByteArray();
    if (certificado.isEmpty())
        throw Exception(QStringLiteral("O certificado de assinatura do XML guardado da nota %1 não foi encontrado "
                                       "(NFE_CERTIFICADOS, %2): o XML não pode ser lido sem ele.")
                            .arg(Nota.isEmpty() ? QStringLiteral("?") : Nota, QString::fromLatin1(hash)));
    if (Hash(certificado) != hash) Danificado(Nota);
    quint32 inicio = 0;
    for (int i = 0; i < 4; ++i) inicio = (inicio << 8) | quint8(comprimido[MarcaReferencia.size() + TamanhoHash + i]);
    QByteArray xml = Descomprimir(QByteArrayView(comprimido).sliced(TamanhoCabecalho), true);
    if (xml.isEmpty() || inicio > quint32(xml.size())) Danificado(Nota);
    xml.insert(qsizetype(inicio), certificado);
    return QString::fromUtf8(xml);
}

QVariant AutorizacaoNaLinha(const QString& Xml) {
    return Xml.size() <= LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

QVariant AutorizacaoNoBlob(const QString& Xml) {
    return Xml.size() > LimiteAutorizacaoNaLinha ? QVariant(Xml) : QVariant();
}

}  // namespace XmlGuardado
