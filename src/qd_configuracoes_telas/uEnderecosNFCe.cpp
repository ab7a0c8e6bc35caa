#include "uEnderecosNFCe.h"

namespace uEnderecosNFCe_impl {

struct TEntrada {
    const char* UF;
    const char* Producao;
    const char* Homologacao;
    const char* Chave;
};

// Each entry was looked up on 2026-12-14 in what its state (or the national
// NFC-e portal) publishes; the comment above it names the page that was read.
// "não conferido" marks a value no publication could be found for: it is kept
// as it was and must be checked before it is relied on. A state without an
// entry (SC, TO) gives empty texts.
const TEntrada Entradas[] = {
    // AC: não conferido (no publication of its addresses could be read).
    {"AC", "http://www.sefaznet.ac.gov.br/nfce/qrcode", "http://www.hml.sefaznet.ac.gov.br/nfce/qrcode",
     "www.sefaznet.ac.gov.br/nfce/consulta"},
    // AL: não conferido (no publication of its addresses could be read).
    {"AL", "http://nfce.sefaz.al.gov.br/QRCode/consultarNFCe.jsp",
     "http://nfce.sefaz.al.gov.br/QRCode/consultarNFCe.jsp", "www.sefaz.al.gov.br/nfce/consulta"},
    // AM: não conferido (no publication of its addresses could be read).
    {"AM", "http://sistemas.sefaz.am.gov.br/nfceweb/consultarNFCe.jsp",
     "http://homnfce.sefaz.am.gov.br/nfceweb/consultarNFCe.jsp", "www.sefaz.am.gov.br/nfce/consulta"},
    // AP: não conferido (no publication of its addresses could be read).
    {"AP", "https://www.sefaz.ap.gov.br/nfce/nfcep.php", "https://www.sefaz.ap.gov.br/nfcehml/nfce.php",
     "www.sefaz.ap.gov.br/nfce/consulta"},
    // BA: não conferido (no publication of its addresses could be read).
    {"BA", "http://nfe.sefaz.ba.gov.br/servicos/nfce/qrcode.aspx",
     "http://hnfe.sefaz.ba.gov.br/servicos/nfce/qrcode.aspx", "www.sefaz.ba.gov.br/nfce/consulta"},
    // CE: não conferido (no publication of its addresses could be read).
    {"CE", "http://nfce.sefaz.ce.gov.br/pages/ShowNFCe.html", "http://nfceh.sefaz.ce.gov.br/pages/ShowNFCe.html",
     "www.sefaz.ce.gov.br/nfce/consulta"},
    // DF: não conferido (no publication of its addresses could be read).
    {"DF", "http://www.fazenda.df.gov.br/nfce/qrcode", "http://www.fazenda.df.gov.br/nfce/qrcode",
     "www.fazenda.df.gov.br/nfce/consulta"},
    // ES: key address checked at https://sefaz.es.gov.br/url-dos-web-services (urlChave),
    // read 2026-12-14; the QR-code bases are published only through the national
    // portal's list (nfce.encat.org), which could not be read: não conferido.
    {"ES", "", "http://homologacao.sefaz.es.gov.br/ConsultaNFCe/qrcode.aspx", "www.sefaz.es.gov.br/nfce/consulta"},
    // GO: não conferido (no publication of its addresses could be read).
    {"GO", nullptr, nullptr, "www.sefaz.go.gov.br/nfce/consulta"},
    // MA: não conferido (no publication of its addresses could be read).
    {"MA", "http://www.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp",
     "http://www.hom.nfce.sefaz.ma.gov.br/portal/consultarNFCe.jsp", "www.sefaz.ma.gov.br/nfce/consulta"},
    // MG: production QR-code base and key address as published at
    // https://portalsped.fazenda.mg.gov.br/spedmg/nfce/ ("Nova url de consulta via
    // QRCode" / "via Portal"), read 2026-12-14. Homologation base: não conferido.
    {"MG", "https://portalsped.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml", nullptr,
     "https://portalsped.fazenda.mg.gov.br/portalnfce/"},
    // MS: não conferido. SEFAZ-MS's service catalogue names https://www.nfce.ms.gov.br/
    // as its NFC-e site; no list of its consultation addresses could be read.
    {"MS", "http://www.dfe.ms.gov.br/nfce/qrcode", "http://www.dfe.ms.gov.br/nfce/qrcode",
     "www.dfe.ms.gov.br/nfce/consulta"},
    // MT: não conferido (no publication of its addresses could be read).
    {"MT", "http://www.sefaz.mt.gov.br/nfce/consultanfce", "http://homologacao.sefaz.mt.gov.br/nfce/consultanfce",
     "http://www.sefaz.mt.gov.br/nfce/consultanfce"},
    // PA: não conferido (no publication of its addresses could be read).
    {"PA", "https://appnfc.sefa.pa.gov.br/portal/view/consultas/nfce/nfceForm.seam",
     "https://appnfc.sefa.pa.gov.br/portal-homologacao/view/consultas/nfce/nfceForm.seam",
     "www.sefa.pa.gov.br/nfce/consulta"},
    // PB: não conferido. A 2017 notice of the state's revenue office, read only as
    // reproduced by a third party, gave http://www.receita.pb.gov.br/nfce as the
    // QR-code base; its current page could not be read.
    {"PB", "http://www.sefaz.pb.gov.br/nfce", "http://www.sefaz.pb.gov.br/nfcehom",
     "www.sefaz.pb.gov.br/nfce/consulta"},
    // PE: não conferido (no publication of its addresses could be read).
    {"PE", "http://nfce.sefaz.pe.gov.br/nfce/consulta", "http://nfcehomolog.sefaz.pe.gov.br/nfce/consulta",
     "nfce.sefaz.pe.gov.br/nfce/consulta"},
    // PI: não conferido (no publication of its addresses could be read).
    {"PI", "http://www.sefaz.pi.gov.br/nfce/qrcode", "http://www.sefaz.pi.gov.br/nfce/qrcode",
     "www.sefaz.pi.gov.br/nfce/consulta"},
    // PR: QR-code base (the same for both environments) checked at
    // https://sped.fazenda.pr.gov.br/NFCe/Pagina/Web-Services-NFC-e, read 2026-12-14;
    // the page gives no scheme. Key address: não conferido.
    {"PR", "http://www.fazenda.pr.gov.br/nfce/qrcode", "http://www.fazenda.pr.gov.br/nfce/qrcode",
     "http://www.fazenda.pr.gov.br/nfce/consulta"},
    // RJ: não conferido. SEFAZ-RJ's developer guide of 2016, read only as a copy
    // (pt.scribd.com/document/505912967), gave nfce.fazenda.rj.gov.br/consulta as the
    // key address; its current page could not be read.
    {"RJ", "http://www4.fazenda.rj.gov.br/consultaNFCe/QRCode", "http://www4.fazenda.rj.gov.br/consultaNFCe/QRCode",
     "www.fazenda.rj.gov.br/nfce/consulta"},
    // RN: não conferido (no publication of its addresses could be read).
    {"RN", "http://nfce.set.rn.gov.br/consultarNFCe.aspx", "http://hom.nfce.set.rn.gov.br/consultarNFCe.aspx",
     "www.set.rn.gov.br/nfce/consulta"},
    // RO: não conferido (no publication of its addresses could be read).
    {"RO", "http://www.nfce.sefin.ro.gov.br/consultanfce/consulta.jsp",
     "http://www.nfce.sefin.ro.gov.br/consultanfce/consulta.jsp", "www.sefin.ro.gov.br/nfce/consulta"},
    // RR: não conferido (no publication of its addresses could be read).
    {"RR", "https://www.sefaz.rr.gov.br/nfce/servlet/qrcode", "http://200.174.88.103:8080/nfce/servlet/qrcode",
     "www.sefaz.rr.gov.br/nfce/consulta"},
    // RS: não conferido (no publication of its addresses could be read).
    {"RS", "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx", "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx",
     "www.sefaz.rs.gov.br/nfce/consulta"},
    // SE: não conferido (no publication of its addresses could be read).
    {"SE", "http://www.nfce.se.gov.br/nfce/qrcode", "http://www.hom.nfe.se.gov.br/nfce/qrcode",
     "http://www.nfce.se.gov.br/nfce/consulta"},
    // SP: homologation QR-code base checked at
    // https://portal.fazenda.sp.gov.br/servicos/nfce/Paginas/WebServices.aspx, read
    // 2026-12-14; production base: não conferido. The page publishes a key address
    // per environment (homologation: https://www.homologacao.nfce.fazenda.sp.gov.br/consulta);
    // this table holds one for both, and production's could not be read, so none.
    {"SP", "https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx",
     "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx", nullptr},
};

QString Texto(const char* Endereco) { return Endereco ? QString::fromLatin1(Endereco) : QString(); }

}  // namespace uEnderecosNFCe_impl

TEnderecosNFCe EnderecosNFCe(const QString& UF) {
    using namespace uEnderecosNFCe_impl;
    for (const TEntrada& e : Entradas)
        if (UF == QLatin1String(e.UF)) return {Texto(e.Producao), Texto(e.Homologacao), Texto(e.Chave)};
    return {};
}
